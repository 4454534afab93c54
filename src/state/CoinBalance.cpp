// CoinBalance.cpp - parsing and writing the balance text.
#include "state/CoinBalance.hpp"

#include "platform/log.hpp"
#include "platform/settings_store.hpp"

#include <charconv>
#include <limits>

namespace tamborly::CoinBalance {

std::optional<int> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') return std::nullopt;  // only what format() writes
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both tests are needed: from_chars reports an error for "abc" or "3000000000", but reads
    // "12a" as 12 without one and merely stops early.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string format(int balance) { return std::to_string(balance); }

int saturatingAdd(int balance, long long change) {
    // Widened before adding, so two int-sized values cannot overflow: 2147483600 + 100 is seen as
    // 2147483700 and cut to 2147483647.
    const long long sum = static_cast<long long>(balance) + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int read(const platform::SettingsStore& store, std::string_view key) {
    const std::string text = store.getString(key);
    if (const auto value = parse(text); value && *value >= 0) return *value;
    // The bad text is part of the log key, so a different bad text is reported as well. The store
    // is left as it was.
    platform::log::errorOnce("coin-balance:" + text, "coin balance '" + text + "' under '" + std::string(key) + "' is not a number of coins; read as 0");
    return 0;
}

void write(platform::SettingsStore& store, std::string_view key, int balance) { store.setString(key, format(balance)); }

// Does not check that the coins suffice: 30 with a change of -50 stores -20, which the next read
// takes as 0. Callers that spend compare the price first, as kitchens::buy does. Unreadable text
// counts as 0 and is overwritten by the result.
int add(platform::SettingsStore& store, std::string_view key, long long change) {
    const int balance = saturatingAdd(read(store, key), change);
    write(store, key, balance);
    return balance;
}

}  // namespace tamborly::CoinBalance
