#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The words of a PDF file, laid out as on its pages.
inline std::string PdfText(const std::string& path) {
  FILE* reader = popen(("pdftotext -layout '" + path + "' -").c_str(), "r");
  std::string text;
  for (int byte; reader && (byte = std::fgetc(reader)) != EOF;) text += static_cast<char>(byte);
  EXPECT_TRUE(reader && pclose(reader) == 0) << "pdftotext could not read " << path;
  return text;
}
