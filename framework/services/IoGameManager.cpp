/*
 * Draws random player names and countries and finds a country's flag sprite. The name and country
 * lists live in the engine context, not in the manager, so the static draws work without an
 * instance; Awake fills them from text resources and the setters replace them. A drawn English
 * name is spent: its index leaves the free indices and joins a comma-separated record in the save
 * data, until the list is used up and a new round begins. Flags belong to the instance and need
 * its Awake.
 */
#include "framework/services/IoGameManager.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "framework/services/SaveDataManager.h"
#include "platform/content/TextResources.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/device/CultureData.h"

namespace Quorvel::Standard {

using Engine::RandomSource;

namespace {

// One English list with its free indices, built on the first request.
struct NameList {
    // A name's position is its identity in the saved record, so reordering the list changes which
    // names count as used.
    std::vector<std::string> names;
    // An empty optional means not built yet, with the saved record still to be read. An empty
    // vector means that no index is free.
    std::optional<std::vector<int>> unused;
};

// The lists of one engine context. `rareCountries` (the countries that are not
// frequent) is kept in step with the two country lists.
struct IdentityLists {
    std::vector<std::string> countryNames;
    std::vector<std::string> countryNamesHigh;
    std::vector<std::string> rareCountries;
    NameList make;
    NameList generated;
    bool reportedNoCountry = false;
    bool reportedNoRareCountry = false;
    bool reportedNoManager = false;
};

// Where lists live when no engine context is active (a call from outside any frame).
IdentityLists& Lists() {
    if (Engine::EngineContext* context = Engine::EngineContext::Active()) return context->Ensure<IdentityLists>();
    // Shared by calls made without a context, so lists set by one are there for the next; once a
    // context is active its own lists are used instead.
    static IdentityLists detached;
    return detached;
}

void UpdateRareCountries(IdentityLists& lists) {
    // Names are compared byte for byte, so a frequent country spelled differently in the two lists
    // counts as rare.
    const std::unordered_set<std::string> high(lists.countryNamesHigh.begin(), lists.countryNamesHigh.end());
    lists.rareCountries.clear();
    for (const std::string& name : lists.countryNames) {
        if (!high.count(name)) lists.rareCountries.push_back(name);
    }
}

int Draw(std::size_t count) { return RandomSource::Draw(0, static_cast<int>(count)); }

// The record's accessors of one list.
struct Record {
    std::string (*get)();
    void (*set)(std::string_view);
};
constexpr Record MakeRecord{SaveDataManager::UsedNameMake, SaveDataManager::SetUsedNameMake};
constexpr Record GeneratedRecord{SaveDataManager::UsedNameGenerated, SaveDataManager::SetUsedNameGenerated};

std::vector<int> AllIndices(std::size_t count) {
    std::vector<int> indices(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<int>(i);
    return indices;
}

// Builds the free indices on first use by leaving out the recorded ones: with five names and the
// record "1,3" it keeps 0, 2 and 4. Recorded numbers beyond the list match no index and are
// ignored. The returned reference is to the live vector, which AddUsed shrinks.
const std::vector<int>& Unused(NameList& list, const Record& record) {
    if (!list.unused) {
        std::vector<int> used = SaveDataManager::StringToIntList(record.get());
        std::vector<int> unused;
        for (int i = 0; i < static_cast<int>(list.names.size()); ++i) {
            const auto found = std::find(used.begin(), used.end(), i);
            if (found != used.end()) {
                used.erase(found);
            } else {
                unused.push_back(i);
            }
        }
        list.unused = std::move(unused);
    }
    // A list without names (its resource missing) keeps the record for a run that has them.
    if (list.unused->empty() && !list.names.empty()) {
        // A new round starts. The record is cleared together with the refill; with the old one
        // kept, the next run would find each index used and forget what this round had spent.
        record.set("");
        *list.unused = AllIndices(list.names.size());
    }
    return *list.unused;
}

// Moves num from the free indices to the record: "4,17" becomes "4,17,2" for num 2, and an empty
// record becomes "2" without a leading comma. A num that is not free is still appended, and Unused
// copes with the repeat.
void AddUsed(NameList& list, const Record& record, int num) {
    // Called for its effect: it fills the optional dereferenced below, and must run before the
    // record grows because it may clear the record for a new round.
    Unused(list, record);
    if (const auto found = std::find(list.unused->begin(), list.unused->end(), num); found != list.unused->end()) {
        list.unused->erase(found);
    }
    const std::string saved = record.get();
    record.set(saved.empty() ? std::to_string(num) : saved + "," + std::to_string(num));
}

/// The first `count` code points of the UTF-8 text `text`: it is cut only
/// before a byte that starts a sequence.
std::string CutToCodePoints(std::string text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        // Reached at the start of the first code point too many: "Zoë12" cut to 3 stops at byte 4,
        // past both bytes of ë.
        if (seen == count) {
            text.resize(i);
            break;
        }
        ++seen;
    }
    return text;
}

char Digit() { return static_cast<char>('0' + RandomSource::Draw(0, 10)); }

/// `text` split at "\n" after "\r\n" became "\n".
std::vector<std::string> Lines(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain.push_back(text[i]);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The piece after the last newline counts as a line too: "a\nb\n" gives "a", "b" and "", and
    // empty text gives one empty line, so the result has at least one entry.
    for (;;) {
        const std::size_t end = plain.find('\n', start);
        lines.push_back(plain.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::string WithoutClone(std::string name) {
    constexpr std::string_view Clone = "(Clone)";
    for (std::size_t at = name.find(Clone); at != std::string::npos; at = name.find(Clone, at)) name.erase(at, Clone.size());
    return name;
}

}  // namespace

void IoGameManager::Describe(Engine::FieldList<IoGameManager>& f) {
    const auto plainName = [](const std::string& name) { return Engine::TextResources::NameProblem(name); };
    f.Field("CountryNamesFile", &IoGameManager::CountryNamesFile, std::string(CountryNamesFileName)).Check(plainName);
    f.Field("CountryNamesHighFile", &IoGameManager::CountryNamesHighFile, std::string(CountryNamesHighFileName)).Check(plainName);
    f.Field("EnglishNamesMakeFile", &IoGameManager::EnglishNamesMakeFile, std::string(EnglishNamesMakeFileName)).Check(plainName);
    f.Field("EnglishNamesGeneratedFile", &IoGameManager::EnglishNamesGeneratedFile, std::string(EnglishNamesGeneratedFileName))
        .Check(plainName);
    f.Field("flagAtlas", &IoGameManager::flagAtlas);
}

void IoGameManager::Awake() {
    SingletonComponent::Awake();
    // A second manager that did not get the instance's place must not overwrite the lists the
    // first one loaded.
    if (Instance() != this) return;
    IdentityLists& lists = Lists();
    lists.countryNames = LoadList(CountryNamesFile, true);
    lists.countryNamesHigh = LoadList(CountryNamesHighFile, true);
    UpdateRareCountries(lists);
    lists.make = NameList{LoadList(EnglishNamesMakeFile, false), std::nullopt};
    lists.generated = NameList{LoadList(EnglishNamesGeneratedFile, false), std::nullopt};
    flags = flagAtlas ? flagAtlas->Sprites() : std::vector<std::shared_ptr<Engine::Sprite>>{};
    if (!flagAtlas) Engine::Log::Warning("IoGameManager on '", Object().Path(), "': no flag atlas; countries show no flag");
    // Keyed by the name without its clone mark, as GetCountryFlag looks it up; of two sprites with
    // equal keys the later one stays.
    for (const std::shared_ptr<Engine::Sprite>& sprite : flags) flagList[WithoutClone(sprite->Name())] = sprite;
}

// An unreadable resource is logged and gives an empty list, so the draws have to cope with empty
// lists.
std::vector<std::string> IoGameManager::LoadList(const std::string& resource, bool countries) const {
    const std::optional<std::string> text = Engine::TextResources::Load(resource);
    if (!text) {
        Engine::Log::Error("IoGameManager on '", Object().Path(), "': the text resource '", resource,
                           "' cannot be read; the list stays empty");
        return {};
    }
    std::vector<std::string> list = countries ? LoadCountryNames(*text) : LoadEnglishNamesInRow(*text);
    if (list.empty()) Engine::Log::Warning("IoGameManager on '", Object().Path(), "': the list '", resource, "' is empty");
    return list;
}

std::vector<std::string> IoGameManager::ListProblems() const {
    std::vector<std::string> problems;
    // Size alone would not tell: an empty country file still parses to one empty line.
    const auto hasName = [](const std::vector<std::string>& list) {
        return std::any_of(list.begin(), list.end(), [](const std::string& name) { return !name.empty(); });
    };
    const auto fileOf = [](const std::string& resource) {
        return Engine::TextResources::Find(resource).value_or(resource).string();
    };
    // The list the field names, as Awake reads it; none when it cannot be read.
    const auto read = [&](std::string_view field, const std::string& resource, bool countries) {
        const std::string origin = " (IoGameManager." + std::string(field) + ")";
        const Engine::Result<std::string> text = Engine::TextResources::Read(resource);
        if (!text) {
            problems.push_back(text.ErrorText() + origin);
            return std::optional<std::vector<std::string>>{};
        }
        std::vector<std::string> list = countries ? LoadCountryNames(text.Value()) : LoadEnglishNamesInRow(text.Value());
        if (!hasName(list)) problems.push_back(fileOf(resource) + ": the list holds no name" + origin);
        return std::optional<std::vector<std::string>>{std::move(list)};
    };
    const auto all = read("CountryNamesFile", CountryNamesFile, true);
    const auto high = read("CountryNamesHighFile", CountryNamesHighFile, true);
    read("EnglishNamesMakeFile", EnglishNamesMakeFile, false);
    read("EnglishNamesGeneratedFile", EnglishNamesGeneratedFile, false);
    // Compared when both files could be read and the full list has a name, so that a problem
    // already reported does not show up again as missing rare countries.
    if (all && high && hasName(*all)) {
        // A local set of lists, so the check leaves those used by the draws untouched.
        IdentityLists lists;
        lists.countryNames = *all;
        lists.countryNamesHigh = *high;
        UpdateRareCountries(lists);
        if (lists.rareCountries.empty()) {
            problems.push_back(fileOf(CountryNamesFile) + ": every country is also in " + fileOf(CountryNamesHighFile) +
                               ", so no rare country can be drawn (IoGameManager.CountryNamesFile)");
        }
    }
    return problems;
}

std::vector<std::string> IoGameManager::LoadCountryNames(std::string_view text) const { return Lines(text); }

std::vector<std::string> IoGameManager::LoadEnglishNamesInRow(std::string_view text) const {
    std::vector<std::string> names;
    for (std::string& line : Lines(text)) {
        // Without a tab the whole line is the name; "Anna\t12" gives "Anna".
        std::string name = line.substr(0, line.find('\t'));
        // The first line with an empty first column ends the list, so names after a blank line are
        // not read. The empty line left by a final newline ends it the same way.
        if (name.empty()) break;
        names.push_back(std::move(name));
    }
    return names;
}

std::string IoGameManager::GetRandomName() {
    // Values 0 to 49 give a "Player" name, 50 to 59 a hand-made English one and 60 to 99 one from
    // the generated list.
    const int a = RandomSource::Draw(0, 100);
    if (a < 50) return GenerateRandomName();
    IdentityLists& lists = Lists();
    const bool handMade = a < 60;
    NameList& list = handMade ? lists.make : lists.generated;
    const Record& record = handMade ? MakeRecord : GeneratedRecord;
    const std::vector<int>& unused = Unused(list, record);
    if (unused.empty()) {
        Engine::Log::Warning("IoGameManager::GetRandomName: the ", handMade ? "hand-made" : "generated",
                             " English name list is empty; the name is generated");
        return GenerateRandomName();
    }
    // Copied out before AddUsed, which erases this entry from the very vector that unused refers
    // to.
    const int num = unused[static_cast<std::size_t>(Draw(unused.size()))];
    AddUsed(list, record, num);
    std::string name = list.names[static_cast<std::size_t>(num)];
    // Values 0 to 9 add an underscore and two digits, 10 to 39 four digits, and the other 60
    // nothing: "Alex" may become "Alex_07" or "Alex4821".
    const int b = RandomSource::Draw(0, 100);
    if (b < 10) {
        name += '_';
        name += Digit();
        name += Digit();
    } else if (b < 40) {
        for (int i = 0; i < 4; ++i) name += Digit();
    }
    // The cut comes last, so a long name can lose part of its suffix; its index is spent either
    // way.
    return CutToCodePoints(std::move(name), MaxNameLength);
}

// Appends five characters to "Player", each a lowercase letter or a digit by an even draw. No
// record is kept, so the same name can come up again.
std::string IoGameManager::GenerateRandomName() {
    std::string name = "Player";
    for (int i = 0; i < 5; ++i) {
        if (RandomSource::Draw(0, 2) == 1) {
            name += static_cast<char>(RandomSource::Draw(97, 123));
        } else {
            name += static_cast<char>(RandomSource::Draw(48, 57));
        }
    }
    return name;
}

std::string IoGameManager::GetRandomCountryName() {
    const int a = RandomSource::Draw(0, 100);
    IdentityLists& lists = Lists();
    if (a < 30) return SaveDataManager::CountryName();
    // Values 90 to 99 ask for a rare country. With none there, control goes on to the frequent
    // list that serves 30 to 89, then to the full list, and last to an empty name.
    if (a >= 90) {
        if (!lists.rareCountries.empty()) return lists.rareCountries[static_cast<std::size_t>(Draw(lists.rareCountries.size()))];
        if (!lists.reportedNoRareCountry) {
            lists.reportedNoRareCountry = true;
            Engine::Log::Warning("IoGameManager::GetRandomCountryName: every country is a frequent one; a frequent one is drawn");
        }
    }
    if (!lists.countryNamesHigh.empty()) {
        return lists.countryNamesHigh[static_cast<std::size_t>(Draw(lists.countryNamesHigh.size()))];
    }
    if (!lists.countryNames.empty()) return lists.countryNames[static_cast<std::size_t>(Draw(lists.countryNames.size()))];
    if (!lists.reportedNoCountry) {
        lists.reportedNoCountry = true;
        Engine::Log::Warning("IoGameManager::GetRandomCountryName: the country lists are empty; the country is \"\"");
    }
    return {};
}

std::shared_ptr<Engine::Sprite> IoGameManager::GetCountryFlag(std::string_view countryName) {
    const IoGameManager* manager = Instance();
    if (!manager) {
        IdentityLists& lists = Lists();
        if (!lists.reportedNoManager) {
            lists.reportedNoManager = true;
            Engine::Log::Warning("IoGameManager::GetCountryFlag(\"", countryName, "\"): no IoGameManager; countries show no flag");
        }
        return nullptr;
    }
    const Engine::CultureData& culture = Engine::CultureData::Current();
    std::string key(countryName);
    // A spelling that differs in accents is brought to the form used as the key: "Réunion" is
    // looked up as "Reunion".
    if (culture.EqualIgnoringAccents(key, "Reunion")) key = "Reunion";
    if (culture.EqualIgnoringAccents(key, "Cote d\u2019Ivoire")) key = "Cote d\u2019Ivoire";
    const auto found = manager->flagList.find(key);
    return found != manager->flagList.end() ? found->second : nullptr;
}

const std::vector<int>& IoGameManager::UnusedNameMake() { return Unused(Lists().make, MakeRecord); }
const std::vector<int>& IoGameManager::UnusedNameGenerated() { return Unused(Lists().generated, GeneratedRecord); }
void IoGameManager::AddUsedNameMake(int num) { AddUsed(Lists().make, MakeRecord, num); }
void IoGameManager::AddUsedNameGenerated(int num) { AddUsed(Lists().generated, GeneratedRecord, num); }

std::string IoGameManager::UsedNameMake() { return SaveDataManager::UsedNameMake(); }
// Writes the saved record alone; free indices already built stay as they are.
void IoGameManager::SetUsedNameMake(std::string_view value) { SaveDataManager::SetUsedNameMake(value); }
std::string IoGameManager::UsedNameGenerated() { return SaveDataManager::UsedNameGenerated(); }
void IoGameManager::SetUsedNameGenerated(std::string_view value) { SaveDataManager::SetUsedNameGenerated(value); }

const std::vector<std::string>& IoGameManager::CountryNames() { return Lists().countryNames; }
// The rare countries depend on both lists, so each of the two setters recomputes them.
void IoGameManager::SetCountryNames(std::vector<std::string> value) {
    IdentityLists& lists = Lists();
    lists.countryNames = std::move(value);
    UpdateRareCountries(lists);
}
const std::vector<std::string>& IoGameManager::CountryNamesHigh() { return Lists().countryNamesHigh; }
void IoGameManager::SetCountryNamesHigh(std::vector<std::string> value) {
    IdentityLists& lists = Lists();
    lists.countryNamesHigh = std::move(value);
    UpdateRareCountries(lists);
}
const std::vector<std::string>& IoGameManager::EnglishNamesMake() { return Lists().make.names; }
// Dropping the free indices makes the next draw rebuild them from the saved record, whose
// positions now apply to the new names.
void IoGameManager::SetEnglishNamesMake(std::vector<std::string> value) { Lists().make = NameList{std::move(value), std::nullopt}; }
const std::vector<std::string>& IoGameManager::EnglishNamesGenerated() { return Lists().generated.names; }
void IoGameManager::SetEnglishNamesGenerated(std::vector<std::string> value) {
    Lists().generated = NameList{std::move(value), std::nullopt};
}

}  // namespace Quorvel::Standard
