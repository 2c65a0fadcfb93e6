#include "platform/values/password.h"

#include <sodium.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Stored passwords depend on every one of these numbers.
constexpr size_t kSaltLength = 5;
constexpr size_t kDigestLength = PasswordField::kLength - kSaltLength;
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemory = size_t{19} << 20;
constexpr unsigned kFirstCharacter = '!';
constexpr unsigned kCharacterCount = 256 - kFirstCharacter;

void StartLibrary() {
  if (sodium_init() < 0) throw std::runtime_error("The password library could not be started.");
}

char StorableCharacter(unsigned number) {
  return static_cast<char>(kFirstCharacter + number % kCharacterCount);
}

PasswordField Digest(std::string_view salt, std::string_view password) {
  unsigned char fullSalt[crypto_pwhash_SALTBYTES]{};
  std::copy(salt.begin(), salt.end(), fullSalt);
  // Two bytes for each character keep the characters all but equally likely.
  unsigned char digest[2 * kDigestLength];
  if (crypto_pwhash(digest, sizeof digest, password.data(), password.size(), fullSalt, kPasses,
                    kMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::bad_alloc();
  }
  std::string text(salt);
  for (size_t i = 0; i < sizeof digest; i += 2) {
    text += StorableCharacter(digest[i] << 8 | digest[i + 1]);
  }
  return PasswordField(text);
}

}  // namespace

PasswordField PasswordMake(std::string_view password) {
  password = TrimRight(password);
  if (password.empty()) return {};
  StartLibrary();
  std::string salt(kSaltLength, ' ');
  for (char& character : salt) character = StorableCharacter(randombytes_random());
  return Digest(salt, password);
}

bool PasswordCheck(const PasswordField& field, std::string_view password) {
  password = TrimRight(password);
  if (!PasswordIsSet(field) || password.empty()) return !PasswordIsSet(field) && password.empty();
  StartLibrary();
  const PasswordField expected = Digest({field.bytes, kSaltLength}, password);
  return sodium_memcmp(expected.bytes, field.bytes, PasswordField::kLength) == 0;
}
