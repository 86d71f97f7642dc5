// Sets or removes an environment variable for as long as it lives, then puts it back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace scene::testing {

class TEnvironmentChange {
 public:
  // `value` nullptr removes the variable.
  TEnvironmentChange(const char* name, const char* value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~TEnvironmentChange() { FOld ? setenv(FName, FOld->c_str(), 1) : unsetenv(FName); }
  TEnvironmentChange(const TEnvironmentChange&) = delete;
  TEnvironmentChange& operator=(const TEnvironmentChange&) = delete;

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

}  // namespace scene::testing
