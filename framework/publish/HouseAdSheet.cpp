/*
 * Turns the tab-separated house-ad text into records by splitting it into lines and then each line
 * into fields. Problem judges whether a text is fit to keep; Parse reads what it is given without
 * that judgement, so text from outside has to pass Problem first. Both work on views into the
 * caller's text, which must stay alive during the call, while the resulting records own copies.
 */
#include "framework/publish/HouseAdSheet.h"

#include <algorithm>
#include <cstddef>

#include "framework/publish/HouseAdLinks.h"
#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"

namespace Quorvel::Standard {

namespace {

/// The fields of an entry line; a line with fewer is still read, its missing fields empty.
constexpr std::size_t EntryFields = 8;

// Gives at least one line, as an empty text yields one empty line; Problem and Parse rely on this
// when they take front().
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Neighbouring tabs yield an empty field between them, so a field left blank does not shift the
// positions of those after it.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

std::string_view FieldOf(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

/// Reads the entries from `lines[next]` on up to the first line whose field 1
/// is empty; `next` is left at that line.
void ReadSection(const std::vector<std::string_view>& lines, std::size_t& next, std::string_view storePrefix,
                 const HouseAdSheet::InstalledTest& isInstalled, std::vector<HouseAdNativeData>& into) {
    for (; next < lines.size(); ++next) {
        const std::vector<std::string_view> fields = SplitFields(lines[next]);
        const std::string_view packageField = FieldOf(fields, 1);
        if (packageField.empty()) return;
        const std::string package = HouseAdLinks::QualifiedPackage(packageField);
        if (!HouseAdLinks::IsPackageName(package)) {
            Engine::Log::Warning("House-ad list, line ", next + 1, ": '", Engine::PrintableUrl(package), "' is no package name; the entry is skipped");
            continue;
        }
        HouseAdNativeData entry;
        entry.androidPackageName = package;
        entry.androidStoreLink = HouseAdLinks::StoreLink(FieldOf(fields, 2), storePrefix, package);
        entry.iosPackageName = FieldOf(fields, 3);
        entry.iosStoreLink = FieldOf(fields, 4);
        entry.videoFileName = FieldOf(fields, 5);
        entry.gameName = FieldOf(fields, 6);
        entry.contents = FieldOf(fields, 7);
        // Without a test function every app counts as not installed; calling an empty
        // std::function would throw.
        entry.installed = isInstalled && isInstalled(package);
        into.push_back(std::move(entry));
    }
}

}  // namespace

std::string HouseAdSheet::Problem(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::string_view folder = FieldOf(SplitFields(lines.front()), 1);
    if (!HouseAdLinks::IsWebAddress(folder)) {
        return "its header names no http(s) video folder (field 1 of line 1 is '" +
               Engine::PrintableUrl(folder.substr(0, 80)) + "')";
    }
    // The min keeps the start within the list: a text of one line starts at its end and so has no
    // entry. Only the number of fields counts here, so seven tabs are enough.
    const bool hasEntry = std::any_of(lines.begin() + std::min<std::size_t>(2, lines.size()), lines.end(),
                                      [](std::string_view line) { return SplitFields(line).size() >= EntryFields; });
    if (!hasEntry) return "no line after the header holds the eight fields of an entry";
    return {};
}

HouseAdSheet HouseAdSheet::Parse(std::string_view text, std::string_view storePrefix, const InstalledTest& isInstalled) {
    const std::vector<std::string_view> lines = SplitLines(text);
    HouseAdSheet sheet;
    sheet.videoFolderUrl = FieldOf(SplitFields(lines.front()), 1);
    std::size_t next = 2;
    ReadSection(lines, next, storePrefix, isInstalled, sheet.boost);
    // With boost entries at indexes 2 and 3 and the title at 4, reading resumes at 5. When the
    // boost section ran to the end of the text, this steps one past the size, and the loop's bound
    // check leaves the normal section empty.
    ++next;  // the title line of the normal section
    ReadSection(lines, next, storePrefix, isInstalled, sheet.normal);
    return sheet;
}

}  // namespace Quorvel::Standard
