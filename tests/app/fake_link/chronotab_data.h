// What the two stand-in libraries share: a Chronotab company, as a text file in its folder.
//
//   client|SMITH|Smith & Sons|7      a client, with its id
//   user|ANN|Ann Baker               activity and user lines have the same form
//   fund|7|Retainer                  a fund account of client 7
//   right|22                         a right that the Chronotab user holds
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

inline constexpr const char* kChronotabDataFile = "CTDATA.TXT";

enum ChronotabTable : int16_t { kUsers = 21, kClients = 22, kActivities = 25, kFundAccounts = 47 };

struct FakeRow {
  std::string code;  // a nickname, or the name of a fund account
  std::string name;
  int32_t client = 0;  // the client's id, or the client of a fund account
};

struct FakeDatabase {
  std::string folder;
  std::map<int16_t, std::deque<FakeRow>> tables;  // rows stay where they are as others join
  std::set<int16_t> rights;
};
