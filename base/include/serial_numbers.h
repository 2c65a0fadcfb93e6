// The serial numbers of products and services, and the details that record their movements.
#pragma once

#include <cstdint>

#include "base/include/data_file.h"
#include "base/include/records/serial_number.h"

// The screen of one serial number and its history.
void EditSerialNumbers();

// Deletes the details of one document line, and takes back what they did to their serial numbers,
// all or nothing. The id 0 deletes nothing. A failure is shown.
Status SerialDeleteDocLines(int32_t linkId);

// Only changes the record in memory.
void SerialApplyDetail(TagSerialNumber& number, const TagSerialDetail& detail);

struct SerialFiles {
  bool Open() { return FileOpenList(numbers, details) == Status::kOk; }

  DataFile<TagSerialNumber> numbers{FileNo::kSerialNumbers};
  DataFile<TagSerialDetail> details{FileNo::kSerialTranLines};
};

struct StoredSerialDetail {
  Position position{};
  TagSerialDetail detail;
};

// What becomes of a serial number whose last detail is gone.
enum class UnusedSerial { kKeep, kDelete };

// The rest show nothing, write all or nothing, and leave the files on any key and record.

// One more than the highest in use. It stays free while the caller's transaction lasts.
Result<int32_t> SerialNextLinkId(SerialFiles& files);
Result<bool> SerialHasDetail(SerialFiles& files, const TagSerialNumber& number);
// Adds the detail and applies it to its serial number, which is created when there is none.
Result<StoredSerialDetail> SerialWriteDetail(SerialFiles& files, const TagSerialDetail& detail);
// Deletes the detail and undoes it.
Outcome SerialDeleteDetail(SerialFiles& files, Position detail, UnusedSerial unused);
// Takes back what a detail that is no longer on file did to its serial number.
Outcome SerialUndoDetail(SerialFiles& files, const TagSerialDetail& detail, UnusedSerial unused);
// The serial number with all its details.
Outcome SerialDelete(SerialFiles& files, const TagSerialNumber& number);
