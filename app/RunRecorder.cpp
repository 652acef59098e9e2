/*
 * Builds a replay header from the options and the saved data, then turns each finished frame into
 * a record for the writer. Start has to run before the game touches the store, because the header
 * carries the keys as they stand at that moment. AfterFrame follows a frame, while the session
 * still holds that frame's input, and Finish passes the final hash on.
 */
#include "app/RunRecorder.h"

#include "app/ContentHash.h"
#include "platform/core/Random.h"

namespace App {

using namespace Engine;

Result<std::unique_ptr<RunRecorder>> RunRecorder::Start(const Options& options, const KeyValueStore& store, float fixedFrameTime,
                                                        int width, int height) {
    ReplayHeader header;
    auto content = ContentHash(options.contentDir);
    if (!content) return Error{"cannot record the run: " + content.ErrorText()};
    header.contentHash = content.Value();
    header.seed = options.seed;
    header.skill = SkillOf(options);
    header.stage = options.stage;
    header.noAds = options.noAds;
    header.fixedFrameTime = fixedFrameTime;
    header.screenWidth = width;
    header.screenHeight = height;
    for (const std::string& key : store.Keys()) {
        // A key that does not read as an integer is kept as text instead, so a saved value carries
        // either a number or a string.
        SavedValue value{key, store.TryGetInt(key), {}};
        if (!value.number) value.text = store.GetString(key, "");
        header.savedData.push_back(std::move(value));
    }
    auto writer = ReplayWriter::Create(options.record, header);
    if (!writer) return Error{writer.ErrorText()};
    // What the game draws from the shared generator (names, say) comes out the same in the replay.
    Random::Shared().Seed(options.seed);
    return std::unique_ptr<RunRecorder>(new RunRecorder(std::move(writer.Value()), width, height));
}

RunRecorder::RunRecorder(std::unique_ptr<ReplayWriter> writer, int width, int height)
    : writer(std::move(writer)), width(width), height(height) {}

void RunRecorder::AfterFrame(Game::GameSession& session) {
    ReplayFrame frame;
    frame.seconds = session.GetScene().Time().unscaledDeltaTime;
    const Screen& screen = session.GetScreen();
    // The size goes into a frame only when it differs from the last one kept: with 800 x 600 held,
    // a frame at 800 x 600 leaves screenSize unset and one at 1024 x 600 sets it.
    if (screen.Width() != width || screen.Height() != height) {
        width = screen.Width();
        height = screen.Height();
        frame.screenSize = std::pair{width, height};
    }
    frame.events = session.GetInput().FrameEvents();
    writer->AddFrame(frame);
}

Result<void> RunRecorder::Finish(std::uint64_t finalStateHash) { return writer->Finish(finalStateHash); }

}  // namespace App
