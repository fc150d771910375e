// Tests that compare how numbers show under different systems switch the C
// library's locale the way the application does at start (setlocale), and
// fail, not skip, when the locale is missing.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace common::testing {

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (!std::setlocale(LC_ALL, name))
            ADD_FAILURE() << "locale " << name << " is missing (the build makes it; is LOCPATH set?)";
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string previous_;
};

inline constexpr const char* german = "de_DE.UTF-8";
inline constexpr const char* english = "en_US.UTF-8";

}  // namespace common::testing
