// Bad content or input from outside the program: names the file and the place.
#pragma once
#include <stdexcept>
#include <string>

namespace host {

class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace host
