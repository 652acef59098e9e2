#pragma once
// Random player identities for online-style games: a name, generated from a
// pattern or taken from two lists of English names without repetition until
// a list is used up (across launches, through the used-name records of the
// saved data), and a country with its flag.
//
// The lists are packed text resources (Engine::TextResources) named by the
// component's fields, read at its creation; the flags are the sprites of its
// flag atlas, each named by the English country name it shows. The lists and
// the free-index lists are state of the active engine context; every member
// but the two parsers is static and acts on it. Draws come from
// Engine::RandomSource.
//
// A draw that cannot succeed falls back instead of failing: an empty English
// list gives a generated name, a rare-country draw with every country in the
// frequent list takes a frequent one, an empty frequent list any country, and
// with no country at all the name is "". A player without a saved country
// gets "" when the draw picks the player's own.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/SingletonComponent.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"

namespace Quorvel::Standard {

class IoGameManager final : public Engine::SingletonComponent<IoGameManager> {
public:
    static constexpr std::string_view TypeName = "IoGameManager";
    static void Describe(Engine::FieldList<IoGameManager>& f);

    // The names of the text resources.
    static constexpr std::string_view CountryNamesFileName = "country_names";
    static constexpr std::string_view CountryNamesHighFileName = "country_names_high";
    static constexpr std::string_view EnglishNamesMakeFileName = "english_names_make";
    static constexpr std::string_view EnglishNamesGeneratedFileName = "english_names_generated";
    // Character data other parts of a title load.
    static constexpr std::string_view CharacterListFileName = "character_list";
    static constexpr std::string_view CharacterColorFileName = "character_color";
    static constexpr std::string_view CharacterOrderFileName = "character_order";
    static constexpr std::string_view CharacterUnlockFileName = "character_unlock";

    /// Longest name GetRandomName gives, in code points.
    static constexpr std::size_t MaxNameLength = 11;

    /// Takes the instance's place (see SingletonComponent), loads the four
    /// lists into the context (a resource that cannot be read is logged and
    /// gives an empty list) and indexes the flag atlas's sprites.
    void Awake() override;

    /// A random opponent name of at most MaxNameLength code points.
    [[nodiscard]] static std::string GetRandomName();
    /// "Player" and five characters, each a lowercase letter or a digit 0-8.
    [[nodiscard]] static std::string GenerateRandomName();
    /// A random country: the player's own 30 times in 100, a rare one (not
    /// in the frequent list) 10 times in 100, a frequent one otherwise.
    [[nodiscard]] static std::string GetRandomCountryName();
    /// The flag of `countryName` (accented and plain forms of Réunion and Côte
    /// d’Ivoire alike); nullptr when the instance's atlas has none, or without an instance.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> GetCountryFlag(std::string_view countryName);

    /// The indices of each English list not yet handed out, built from the
    /// saved record on the first request; an empty list is refilled with every
    /// index (and its record cleared) on request. The reference holds until
    /// that list is set anew.
    [[nodiscard]] static const std::vector<int>& UnusedNameMake();
    [[nodiscard]] static const std::vector<int>& UnusedNameGenerated();
    /// Marks index `num` of that list as handed out, in the free list and the record.
    static void AddUsedNameMake(int num);
    static void AddUsedNameGenerated(int num);
    /// The used-name records of the saved data ("3,0,7").
    [[nodiscard]] static std::string UsedNameMake();
    static void SetUsedNameMake(std::string_view value);
    [[nodiscard]] static std::string UsedNameGenerated();
    static void SetUsedNameGenerated(std::string_view value);

    // The lists of the active context.
    [[nodiscard]] static const std::vector<std::string>& CountryNames();
    static void SetCountryNames(std::vector<std::string> value);
    [[nodiscard]] static const std::vector<std::string>& CountryNamesHigh();
    static void SetCountryNamesHigh(std::vector<std::string> value);
    [[nodiscard]] static const std::vector<std::string>& EnglishNamesMake();
    static void SetEnglishNamesMake(std::vector<std::string> value);
    [[nodiscard]] static const std::vector<std::string>& EnglishNamesGenerated();
    static void SetEnglishNamesGenerated(std::vector<std::string> value);

    /// One country per line ("\r\n" read as "\n"); every line is an entry,
    /// empty ones too, so a text ending with a line break ends with "".
    [[nodiscard]] std::vector<std::string> LoadCountryNames(std::string_view text) const;
    /// One name per line in the first tab-separated column, up to the first
    /// line whose first column is empty.
    [[nodiscard]] std::vector<std::string> LoadEnglishNamesInRow(std::string_view text) const;

    /// What keeps the lists this manager reads from being drawn from, one
    /// text per problem naming the file and the field: a text resource that
    /// is missing, cannot be read or is not UTF-8, a list without a name, and
    /// country lists where every country is a frequent one. Read as Awake reads them.
    [[nodiscard]] std::vector<std::string> ListProblems() const;

    /// The flags by name, built at creation.
    [[nodiscard]] const std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>>& FlagList() const { return flagList; }

private:
    std::vector<std::string> LoadList(const std::string& resource, bool countries) const;

    std::string CountryNamesFile;
    std::string CountryNamesHighFile;
    std::string EnglishNamesMakeFile;
    std::string EnglishNamesGeneratedFile;
    std::shared_ptr<Engine::SpriteAtlas> flagAtlas;
    std::vector<std::shared_ptr<Engine::Sprite>> flags;
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> flagList;
};

}  // namespace Quorvel::Standard
