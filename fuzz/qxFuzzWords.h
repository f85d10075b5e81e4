// Splits a fuzz input at its NUL bytes into the words of an argument or
// environment vector, and owns them while the vector is in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class qxFuzzWords {
 public:
  qxFuzzWords(const uint8_t* data, size_t size) {
    std::string word;
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == 0) {
        _words.push_back(word);
        word.clear();
      } else {
        word.push_back(static_cast<char>(data[i]));
      }
    }
    _words.push_back(word);
    for (std::string& w : _words) _pointers.push_back(w.data());
    _pointers.push_back(nullptr);
  }
  const std::vector<std::string>& Words() const { return _words; }
  char** Vector() { return _pointers.data(); }

 private:
  std::vector<std::string> _words;
  std::vector<char*> _pointers;
};
