/*
 * Runs HTTP requests against a small server on the same machine and checks what a caller gets
 * back: the text or picture, the error value and the moment of the answer. Transfers go on in the
 * background, but callbacks run on the test's own thread and only while frames run, so the usual
 * course is to add a page, start a request, run frames until it is done and then read its result.
 * Two tests leave that course: one drives the transfer worker directly, without frames, and one
 * answers a request without any server. Device state and probe address are settings shared by the
 * whole engine, and a reset of the runtime clears them along with the requests under way.
 */
#include <stb_image_write.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Http.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/Reachability.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

namespace wm::test {
namespace {

using Server = LocalHttpServer;

// Gives a PNG file whose pixels can be foretold: byte i is i * 7, cut to eight bits, so byte 5 is
// 35. PNG loses nothing, so a decoder must give back these bytes exactly, and equal sizes give
// equal files.
std::string Png(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            // The writer hands its output to this callback; appending keeps the file whole even if
            // it came in several pieces.
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

class HttpTest : public EngineFixture {
protected:
    // Frames until the request is answered; a wall-clock guard keeps a broken build from hanging.
    void FramesUntilDone(const HttpHandle& request) {
        // A steady clock measures the limit, so a change of the system time can neither cut the
        // wait short nor stretch it.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request->isDone() && std::chrono::steady_clock::now() < give_up) {
            Frames(1);
            // Frames can run faster than a transfer moves; the short sleep leaves time for the
            // server and the transfer instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(request->isDone()) << request->url();
    }
    // Each test has a fixture of its own and so a server of its own, with only the pages it added.
    // As a member it is still there while TearDown runs.
    Server server;
};

TEST_F(HttpTest, AnswersArriveOnTheMainThreadInALaterFrame) {
    server.Add("/hello", {Server::Mode::Answer, 200, "hello, mother"});
    // Both start values stand for "not called": a default thread id matches no running thread, and
    // -1 is below the frame the request was made in, so a missing callback fails the checks below.
    std::thread::id calledOn;
    int64_t answeredFrame = -1;
    Frames(1);
    const int64_t askedFrame = Time::frameCount();
    auto request = Http::GetText(server.Url("/hello"), [&](const HttpResult& r) {
        calledOn = std::this_thread::get_id();
        answeredFrame = Time::frameCount();
        EXPECT_TRUE(r.ok()) << r.message;
    });
    // However fast the server, nothing is delivered before a frame runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->isDone());
    FramesUntilDone(request);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_GT(answeredFrame, askedFrame);
    EXPECT_EQ(request->result().status, 200);
    EXPECT_EQ(request->result().body, "hello, mother");
    EXPECT_EQ(Http::pendingCount(), 0u);
}

// The second request is made while answers are being handed out. It must wait for the next frame
// and not join the round under way, or a callback that keeps asking could hold a frame forever.
TEST_F(HttpTest, ARequestMadeInsideAnAnswerIsAnsweredInTheNextFrame) {
    std::vector<int64_t> frames;
    Http::Answer("first", {}, [&](const HttpResult&) {
        frames.push_back(Time::frameCount());
        Reachability::Probe([&](bool) { frames.push_back(Time::frameCount()); });
    });
    Frames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(HttpTest, FailuresGiveAClearErrorValue) {
    server.Add("/slow", {Server::Mode::Hang});
    server.Add("/big", {Server::Mode::Answer, 200, std::string(5000, 'x')});
    server.Add("/big-unsized", {Server::Mode::NoLength, 200, std::string(5000, 'x')});
    server.Add("/cut", {Server::Mode::CloseMidway, 200, std::string(300, 'y')});
    server.Add("/loop", {Server::Mode::Redirect, 302, "", server.Url("/loop")});
    server.Add("/gone", {Server::Mode::Answer, 500, "broken"});
    // One set of limits serves all the cases, so they have to fit together: 1000 bytes is less
    // than the 5000 of the big pages but more than the 300 of the cut one, which therefore fails
    // for its early end and not for its size.
    HttpOptions tight;
    tight.timeoutSeconds = 0.3;
    tight.maxBytes = 1000;
    tight.maxRedirects = 3;
    struct Case {
        std::string url;
        HttpError error;
        long status;
    };
    // The status is the last one received, or 0 if no answer came at all. The page without a
    // length can only be found too large by counting the bytes as they arrive, and the loop ends
    // with the 302 of its last redirect.
    const Case cases[] = {
        {server.Url("/slow"), HttpError::Timeout, 0},
        {server.Url("/big"), HttpError::TooLarge, 200},
        {server.Url("/big-unsized"), HttpError::TooLarge, 200},
        {server.Url("/missing"), HttpError::HttpStatus, 404},
        {server.Url("/gone"), HttpError::HttpStatus, 500},
        {server.Url("/cut"), HttpError::ClosedEarly, 200},
        {server.Url("/loop"), HttpError::TooManyRedirects, 302},
        {"ftp://127.0.0.1/file", HttpError::BadAddress, 0},
        {"not a url at all", HttpError::BadAddress, 0},
    };
    std::vector<HttpHandle> requests;
    // All requests are under way before the first is waited for, so the hanging page does not hold
    // up the start of the others.
    for (const auto& c : cases) requests.push_back(Http::GetText(c.url, {}, tight));
    for (size_t i = 0; i < requests.size(); ++i) {
        FramesUntilDone(requests[i]);
        const HttpResult& r = requests[i]->result();
        EXPECT_EQ(r.error, cases[i].error)
            << cases[i].url << ": " << HttpErrorName(r.error) << " " << r.message;
        EXPECT_EQ(r.status, cases[i].status) << cases[i].url;
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.message.empty()) << cases[i].url;
        // An answer over the limit gives no body at all, not the part that had arrived.
        if (r.error == HttpError::TooLarge) {
            EXPECT_TRUE(r.body.empty());
        }
    }
}

TEST_F(HttpTest, ANobodyListeningPortCannotConnect) {
    int port = 0;
    {
        // The server serves only to find a port number. It is gone at the end of the block, so the
        // request meets a port it no longer listens on.
        Server closed;
        port = closed.port();
    }
    auto request = Http::GetText("http://127.0.0.1:" + std::to_string(port) + "/");
    FramesUntilDone(request);
    EXPECT_EQ(request->result().error, HttpError::CannotConnect) << request->result().message;
}

TEST_F(HttpTest, WithoutTheNetworkLibraryEveryTransferFailsAsUnconnected) {
    const CurlLibrary absent("libwendmoor-absent.so.9");
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view m) {
        if (level == Log::Level::Error) errors.emplace_back(m);
    });
    {
        // The worker refers to the library and logs into the list above, so it lives in an inner
        // block: it ends before the library does and while the sink is still in place, and
        // anything it logs on its way out is counted too.
        HttpWorker worker(absent);
        worker.Submit({1, "http://127.0.0.1:1/text", false, {}});
        worker.Submit({2, "http://127.0.0.1:1/text", true, {}});
        worker.Cancel(2);
        // Nothing is waited for here, so the failure has to be ready as soon as the transfer was
        // submitted.
        const auto finished = worker.TakeFinished();
        ASSERT_EQ(finished.size(), 1u) << "a cancelled transfer never answers";
        EXPECT_EQ(finished[0].id, 1u);
        EXPECT_EQ(finished[0].result.error, HttpError::CannotConnect);
        EXPECT_THAT(finished[0].result.message, ::testing::HasSubstr("libwendmoor-absent.so.9"));
        worker.CancelAll();
    }
    Log::SetSink(nullptr);
    // Two transfers were submitted but one line is expected, so the report belongs to the library
    // and not to each transfer.
    ASSERT_EQ(errors.size(), 1u) << "the missing library is logged once";
    EXPECT_THAT(errors[0], ::testing::HasSubstr("libwendmoor-absent.so.9"));
}

TEST_F(HttpTest, PicturesAreDecodedAndOtherBytesAreRefused) {
    server.Add("/ad.png", {Server::Mode::Answer, 200, Png(3, 2)});
    // The name and the status 200 both speak for a picture; only the bytes show that it is none.
    server.Add("/fake.png", {Server::Mode::Answer, 200, "<html>surely a picture</html>"});
    auto picture = Http::GetImage(server.Url("/ad.png"));
    auto fake = Http::GetImage(server.Url("/fake.png"));
    FramesUntilDone(picture);
    FramesUntilDone(fake);
    const HttpResult& r = picture->result();
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.image.width, 3);
    EXPECT_EQ(r.image.height, 2);
    // 3 * 2 pixels with four bytes each.
    ASSERT_EQ(r.image.rgba.size(), 24u);
    EXPECT_EQ(r.image.rgba[5], 35);  // the pixels round-trip exactly
    EXPECT_EQ(r.body, Png(3, 2));    // the file itself, for a cache
    EXPECT_EQ(fake->result().error, HttpError::NotAnImage);
}

TEST_F(HttpTest, ACancelledOrResetRequestNeverAnswers) {
    server.Add("/a", {Server::Mode::Answer, 200, "a"});
    int calls = 0;
    auto cancelled = Http::GetText(server.Url("/a"), [&](const HttpResult&) { ++calls; });
    cancelled->Cancel();
    auto dropped = Http::GetText(server.Url("/a"), [&](const HttpResult&) { ++calls; });
    // No frame runs in this time, so an answer may well have arrived and be waiting for delivery
    // when the reset comes; it must be dropped as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Runtime::ResetAll();
    auto kept = Http::GetText(server.Url("/a"), [&](const HttpResult&) { calls += 10; });
    FramesUntilDone(kept);
    Frames(3);
    // The kept request adds 10 and the others 1 each, so exactly 10 means that the kept one
    // answered once and neither of the others did. The three frames before this give a late answer
    // the chance to show.
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(cancelled->isCancelled());
    EXPECT_FALSE(dropped->isDone());
}

TEST_F(HttpTest, ReachabilityFollowsTheDeviceUnlessAProbeAddressIsSet) {
    server.Add("/ping", {Server::Mode::Answer, 204, ""});
    int closedPort = 0;
    {
        Server closed;
        closedPort = closed.port();
    }
    struct Case {
        bool deviceOnline;
        std::string probe;
        bool reachable;
    };
    // With a probe address set, the page's answer decides and the device's state does not: 204
    // counts as reachable, while a 404 or a refused connection does not.
    const Case cases[] = {
        {true, "", true},
        {false, "", false},
        {false, server.Url("/ping"), true},  // the probe can find a way where the device sees none
        {true, "http://127.0.0.1:" + std::to_string(closedPort) + "/", false},
        {true, server.Url("/no-such-page"), false},
    };
    for (const auto& c : cases) {
        Reachability::SetDeviceOnline(c.deviceOnline);
        Reachability::SetProbeUrl(c.probe);
        // This value follows the device alone, whatever the probe address is.
        EXPECT_EQ(Reachability::internetReachability() != NetworkReachability::NotReachable,
                  c.deviceOnline);
        // An optional keeps "no answer yet" apart from the answer false.
        std::optional<bool> answer;
        auto probe = Reachability::Probe([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value()) << "answers come in a later frame";
        FramesUntilDone(probe);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.reachable) << c.probe << " online=" << c.deviceOnline;
    }
    Runtime::ResetAll();
    EXPECT_TRUE(Reachability::deviceOnline());
    EXPECT_TRUE(Reachability::probeUrl().empty());
}

}  // namespace
}  // namespace wm::test
