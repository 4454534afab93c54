// CoinBalance.hpp - the player's coin balance, kept as decimal text under the key that
// GameManager.totalCoins names. Text that does not parse, or a debt, reads as 0 (logged once); sums past
// the 32-bit range stop at its limit instead of wrapping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace tamborly::CoinBalance {

// All of `text` as a base-10 signed 32-bit integer; nullopt otherwise.
std::optional<int> parse(std::string_view text);
// Plain decimal: digits, a minus sign only when negative.
std::string format(int balance);
int saturatingAdd(int balance, long long change);

int read(const platform::SettingsStore& store, std::string_view key);
void write(platform::SettingsStore& store, std::string_view key, int balance);
// read, add, write in one step; returns the new balance.
int add(platform::SettingsStore& store, std::string_view key, long long change);

}  // namespace tamborly::CoinBalance
