/*
 * Reads re-roll chances from a JSON file and refuses whatever departs from the expected shape,
 * with a message that quotes the option and the path. CheckOddsFile checks the file and reads a
 * bounded amount of it, then hands the text to CheckOddsJson. That parses it while watching for
 * repeated keys, lets OddsReader turn the tree into RerollOdds, and finally applies the rules
 * shared with --odds. Each failure throws, so a returned value has passed all the steps.
 */
#include "odds_file.h"

#include "comparison_text.h"
#include "odds_option.h"
#include "option_checks.h"
#include "plan_text.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace tarvel::cli {

namespace {

using Json = nlohmann::json;

// Ties a JSON key to the name used in messages and to the LineChances member it fills, so that one
// loop can read the lines of any item.
struct ChanceKey {
    const char* key;
    const char* name;
    double LineChances::*field;
};
constexpr ChanceKey kOtherItemsKeys[] = {{"boss", "보공", &LineChances::dBoss},
                                         {"attack", "공퍼", &LineChances::dAttack},
                                         {"ignore_defense", "방무", &LineChances::dIgnoreDefense}};
// Has no boss entry, so the emblem's dBoss keeps the value LineChances starts with.
constexpr ChanceKey kEmblemKeys[] = {{"attack", "공퍼", &LineChances::dAttack},
                                     {"ignore_defense", "방무", &LineChances::dIgnoreDefense}};
// Indexed by the numeric values of ItemKind and RerollItem, so the order must match both enums.
constexpr const char* kItemKeys[kItemCount] = {"weapon", "secondary", "emblem"};
// Indexed by line position: 0 is the first line, 1 the trailing lines.
constexpr const char* kLineKeys[] = {"first", "trailing"};

// A key from the file as the message quotes it: JSON-escaped, and cut after
// this many bytes (at a character boundary) so that a long one cannot flood
// the terminal.
constexpr std::size_t kQuotedKeyBytes = 40;

std::string QuotedKey(const std::string& key)
{
    // `end` is the number of bytes kept, and key[end] the first one dropped. With three-byte
    // characters, byte 40 lies inside the fourteenth, which starts at 39; the loop steps back to
    // 39 and thirteen whole characters remain. Cutting inside a character would make dump throw on
    // invalid UTF-8.
    std::size_t end = key.size();
    bool cut = false;
    if (end > kQuotedKeyBytes) {
        end = kQuotedKeyBytes;
        // The parser took only valid UTF-8: step back over continuation bytes.
        while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80)
            --end;
        cut = true;
    }
    // The dots stand outside the quotes, so they cannot be taken for part of the key.
    return Json(key.substr(0, end)).dump() + (cut ? "..." : "");
}

// Turns the parsed document into RerollOdds, checking each object's keys before reading from it.
// It stores views of the option and path, so it must not outlive the strings they refer to.
class OddsReader {
public:
    OddsReader(std::string_view option, std::string_view path) : option_(option), path_(path) {}

    [[noreturn]] void Reject(const std::string& reason) const { RejectOptionValue(option_, path_, reason); }

    // `object`, which the message calls `label`, holds `keys` and no other key.
    template <typename Keys, typename Name>
    void CheckKeys(const Json& object, const std::string& label, const Keys& keys, Name keyOf) const
    {
        // Has to come first, since items() also walks arrays and gives their indexes as keys.
        if (!object.is_object())
            Reject(label + "은 JSON 객체여야 합니다.");
        // Unknown keys are looked for before missing ones, so a misspelt "wepon" is reported by
        // name instead of as a missing "weapon".
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const auto& expected : keys)
                known = known || key == keyOf(expected);
            if (!known)
                Reject(label + "에 알 수 없는 키 " + QuotedKey(key) + "가 있습니다.");
        }
        // Once this loop has passed, the callers' at() calls find each expected key.
        for (const auto& expected : keys) {
            if (!object.contains(keyOf(expected)))
                Reject(label + "에 " + std::string(keyOf(expected)) + " 키가 없습니다.");
        }
    }

    LineChances ReadLine(const Json& line, ItemKind item, int position) const
    {
        const std::string where = std::string(kItemKeys[static_cast<int>(item)]) + "." + kLineKeys[position];
        const std::string lineName = FormatOddsLineName(item, position);
        // Caught ahead of CheckKeys, which would only call "boss" an unknown key; this way the
        // message states the rule about emblems.
        if (item == ItemKind::Emblem && line.is_object() && line.contains("boss"))
            Reject(FormatOddsRuleText({OddsRule::BossOnEmblem, item, position}) + " (" + where + ".boss).");
        // The two tables differ in length, and spans give them one common type.
        const auto& keys = item == ItemKind::Emblem ? std::span<const ChanceKey>(kEmblemKeys)
                                                    : std::span<const ChanceKey>(kOtherItemsKeys);
        CheckKeys(line, lineName + "의 확률(" + where + ")", keys, [](const ChanceKey& k) { return k.key; });
        LineChances chances;
        for (const ChanceKey& key : keys) {
            const Json& value = line.at(key.key);
            // Integers and decimals both pass, while a quoted "10", true or null is refused.
            // Whether the number is an allowed chance is left to CheckOddsRules.
            if (!value.is_number())
                Reject(lineName + "의 " + key.name + " 확률(" + where + "." + key.key + ")은 숫자여야 합니다.");
            chances.*key.field = value.get<double>();
        }
        return chances;
    }

    RerollOdds Read(const Json& document) const
    {
        const auto name = [](const char* key) { return key; };
        CheckKeys(document, "파일의 내용", kItemKeys, name);
        RerollOdds odds;
        // One index serves as ItemKind, as RerollItem and as position in kItemKeys.
        for (int item = 0; item < kItemCount; ++item) {
            const auto kind = static_cast<ItemKind>(item);
            const Json& lines = document.at(kItemKeys[item]);
            CheckKeys(lines, RerollItemName(static_cast<RerollItem>(item)) + "의 확률(" + kItemKeys[item] + ")",
                      kLineKeys, name);
            odds.items[item].first = ReadLine(lines.at("first"), kind, 0);
            odds.items[item].trailing = ReadLine(lines.at("trailing"), kind, 1);
        }
        return odds;
    }

private:
    std::string_view option_;
    std::string_view path_;
};

std::filesystem::path PathOf(std::string_view utf8)
{
    // From UTF-8 on every system: on Windows a narrow path would be read in
    // the ANSI code page.
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

} // namespace

RerollOdds CheckOddsFile(std::string_view option, std::string_view path, JobKind job)
{
    const OddsReader reader(option, path);
    const std::filesystem::path file = PathOf(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        reader.Reject("파일을 열 수 없습니다.");
    // Tested before the stream is opened, because opening a FIFO can already block.
    if (!std::filesystem::is_regular_file(status))
        reader.Reject("보통 파일이 아닙니다.");
    const std::string tooLarge = "파일이 " + std::to_string(kMaxOddsFileBytes) + "바이트(1 MB)보다 큽니다.";
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be taken is not an error here; the bounded read below still enforces the
    // limit.
    if (!error && size > kMaxOddsFileBytes)
        reader.Reject(tooLarge);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        reader.Reject("파일을 열 수 없습니다.");
    // Read to one byte past the limit, in case the file grew since its size was taken.
    std::string text(kMaxOddsFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case, so only
    // badbit counts as a failure.
    if (in.bad())
        reader.Reject("파일을 읽을 수 없습니다.");
    // Drops the zero padding the read did not fill. A file of exactly 1048576 bytes passes the
    // next check, and one of 1048577 does not.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxOddsFileBytes)
        reader.Reject(tooLarge);
    return CheckOddsJson(option, path, text, job);
}

RerollOdds CheckOddsJson(std::string_view option, std::string_view path, std::string_view json, JobKind job)
{
    const OddsReader reader(option, path);
    // A reader keeps one of two equal keys silently; the file is refused
    // instead, since which chance was meant cannot be told.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    // Holds the first repeated key only; later ones are not recorded.
    std::optional<std::string> repeatedKey;
    // Keeps a set of keys for each object still open, so "attack" under "first" and again under
    // "trailing" do not clash, while two in the same object do: the second insert reports false.
    const Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            keysOfOpenObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end && !keysOfOpenObjects.empty())
            keysOfOpenObjects.pop_back();
        else if (event == Json::parse_event_t::key && !keysOfOpenObjects.empty() && !repeatedKey &&
                 !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
            repeatedKey = parsed.get<std::string>();
        // Returning false would make the parser discard the value.
        return true;
    };
    const Json document = Json::parse(json, noteKeys, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded value. It is reported ahead of a
    // repeated key noticed before the error.
    if (document.is_discarded())
        reader.Reject("JSON으로 읽을 수 없습니다.");
    if (repeatedKey)
        reader.Reject("한 객체에 같은 키 " + QuotedKey(*repeatedKey) + "가 두 번 있습니다.");
    const RerollOdds odds = reader.Read(document);
    // Runs last because the rules are checked on the complete set of chances.
    CheckOddsRules(option, path, odds, job);
    return odds;
}

} // namespace tarvel::cli
