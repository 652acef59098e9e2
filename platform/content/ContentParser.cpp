#include "platform/content/ContentParser.h"

#include <utility>
#include <vector>

#include "platform/content/ContentPlace.h"

namespace Engine {
namespace {

// Number overflow: the lexer read a number that no double holds (1e400).
constexpr int NumberOverflowId = 406;

// Builds the document from the parser's events, keeping the place of the value
// being read so that an error can name it. The parser itself does not recurse;
// refusing deep nesting here keeps everything that walks the document safe.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    Json document;
    /// Where the value being read sits: one step per open list or object.
    JsonSteps steps;
    std::string error;

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        steps.back() = key;
        if (open.back()->contains(key)) return Fail("the key \"" + key + "\" appears twice in one object");
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
        if (e.id == NumberOverflowId) return Fail("the number " + token + " is too large");
        return Fail(std::string("not valid JSON: ") + e.what());
    }

private:
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // The slot the next value goes to: the document, an object's current key or the end of a list.
    Json& Slot() {
        if (open.empty()) return document;
        Json& container = *open.back();
        if (container.is_object()) return container[std::get<std::string>(steps.back())];
        container.push_back(nullptr);
        return container.back();
    }

    bool Value(Json value) {
        Slot() = std::move(value);
        if (!open.empty() && open.back()->is_array()) steps.back() = open.back()->size();
        return true;
    }

    bool Open(Json container) {
        if (open.size() >= static_cast<std::size_t>(MaxContentNesting)) {
            return Fail("lists and objects nest more than " + std::to_string(MaxContentNesting) + " deep");
        }
        const bool isObject = container.is_object();
        Json& slot = Slot();
        slot = std::move(container);
        // Stable while it is open: its parent gets no new items until it closes.
        open.push_back(&slot);
        steps.push_back(isObject ? JsonStep(std::string()) : JsonStep(std::size_t{0}));
        return true;
    }

    bool Close() {
        open.pop_back();
        steps.pop_back();
        if (!open.empty() && open.back()->is_array()) steps.back() = open.back()->size();
        return true;
    }

    std::vector<Json*> open;
};

}  // namespace

Result<Json> ParseContent(std::string_view text, const std::string& file, const std::string& name) {
    DocumentBuilder builder;
    if (Json::sax_parse(text, &builder)) return std::move(builder.document);
    LoadContext place;
    place.file = file;
    LocateInContent(builder.document, builder.steps, name, place);
    return Error{place.Where() + ": " + builder.error};
}

}  // namespace Engine
