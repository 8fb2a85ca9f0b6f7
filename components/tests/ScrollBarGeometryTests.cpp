/*
 * Tests the scroll bar's arithmetic as plain functions, then the queue that orders its redraws. A
 * redraw request is a row of 32-bit fields; a pass over the queue hands each distinct waiting
 * request to the item event, where a recorder notes it. Request adds an entry and works the queue
 * off before returning, unless a pass is already running. Tests that need several entries waiting
 * at once therefore add them to the queue's array directly and call Process themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "components/RedrawRequestQueue.h"
#include "components/scroll/ScrollBarGeometry.h"
#include "platform/win/WinControl.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

// The first five numbers are the inputs in the order MeasureScrollBar takes them; the last three
// are the results expected from it.
struct GeometryCase {
    const char* what;
    int32_t length, thickness, maximum, contentSize, unitPixels;
    int32_t track, thumb;
    double perPosition;
};

// Worked out by hand: track = L - 2T - 2; thumb = track / content *
// (content - maximum) when the content is larger, else track - maximum *
// unit, at least T; per position = (track - thumb) / (maximum - 1).
TEST(ScrollBarGeometry, ThumbLengthAndPixelsPerPosition) {
    // First case: 234 - 32 - 2 = 200, 200 / 100 * 19 = 38, 162 / 80 = 2.025. In the third, 266 -
    // 500 is negative, so the thumb falls back to the thickness of 16. In the last, 364 / 50 * 20
    // = 145.6 is cut to 145, and the pixels per position follow from the cut length.
    const std::vector<GeometryCase> cases = {
        {"content sizes the thumb", 234, 16, 81, 100, 5, 200, 38, 2.025},
        {"units size the thumb", 200, 20, 10, 0, 5, 158, 108, 50.0 / 9},
        {"units wider than the track", 300, 16, 100, 0, 5, 266, 16, 250.0 / 99},
        {"content equal to the maximum", 300, 16, 100, 100, 2, 266, 66, 200.0 / 99},
        {"vertical list bar", 400, 17, 30, 50, 5, 364, 145, 219.0 / 29},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScrollBarGeometry g = MeasureScrollBar(c.length, c.thickness, c.maximum, c.contentSize, c.unitPixels);
        EXPECT_EQ(g.track, c.track);
        EXPECT_EQ(g.thumbLength, c.thumb);
        EXPECT_NEAR(g.pixelsPerPosition, c.perPosition, 1e-9);
    }
}

// Each of these leaves the thumb nowhere to go (maximum - 1 is 0 or
// negative, or the thumb fills or overfills the track): no movement.
TEST(ScrollBarGeometry, DegenerateGeometriesGiveNoMovement) {
    // A long thumb is cut to the track: 200 / 3 * 8 is over 500 and 200 + 25 is 225, and both
    // become 200. The thickness still wins as the lower limit, so the thumb stays 16 on a track of
    // 6 or even -14.
    const std::vector<GeometryCase> cases = {
        {"maximum 1", 234, 16, 1, 0, 5, 200, 195, 0},
        {"maximum 0", 234, 16, 0, 0, 5, 200, 200, 0},
        {"negative maximum, no content", 234, 16, -5, 0, 5, 200, 16, 0},
        {"negative maximum over content", 234, 16, -5, 3, 5, 200, 200, 0},
        {"negative maximum in units", 234, 16, -5, -5, 5, 200, 200, 0},
        {"thumb as long as the track", 50, 16, 100, 0, 5, 16, 16, 0},
        {"shorter than three boxes", 40, 16, 100, 0, 5, 6, 16, 0},
        {"shorter than two boxes", 20, 16, 100, 0, 5, -14, 16, 0},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScrollBarGeometry g = MeasureScrollBar(c.length, c.thickness, c.maximum, c.contentSize, c.unitPixels);
        EXPECT_EQ(g.track, c.track);
        EXPECT_EQ(g.thumbLength, c.thumb);
        EXPECT_EQ(g.pixelsPerPosition, 0.0);
        // With 0 pixels per position, position 50 starts where position 1 does, on the first pixel
        // after the box and the gap.
        EXPECT_EQ(ScrollThumbStart(c.thickness, 50, g.pixelsPerPosition), c.thickness + 1);
    }
}

// The start is thickness + 1 + round((position - 1) * pixels per position), with 0.000001 added so
// that products just short of a half still round up. Position 33 gives 17 + round(64.8) = 82. The
// position is not clamped here: 0 lands before the track's first pixel.
TEST(ScrollBarGeometry, ThumbStartRoundsHalvesAwayFromZero) {
    struct Case {
        int32_t position;
        double perPosition;
        int32_t start;
    } cases[] = {
        {1, 2.025, 17},       // the track's first pixel after the box and the gap
        {41, 2.025, 98},      // 81 exactly
        {2, 2.5, 20},         // 2.5 goes up
        {3, 0.25, 18},        // 0.5 goes up
        {2, 0.4999995, 18},   // 0.4999995 + 0.000001 reaches the half
        {2, 0.4999985, 17},   // ... this one does not
        {0, 2.5, 14},         // -2.5 goes down
        {33, 2.025, 82},      // 64.8
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollThumbStart(16, c.position, c.perPosition), c.start) << c.position;
}

// The order matters when the maximum is below 1: -3 with a maximum of -5 is first raised to 1,
// then lowered to -5. The position comes in as a double, so values far outside 32 bits and
// infinity still end at a limit, and not-a-number ends at 1.
TEST(ScrollBarGeometry, PositionsClampBelowOneFirstThenToTheMaximum) {
    EXPECT_EQ(ClampScrollPosition(0, 100), 1);
    EXPECT_EQ(ClampScrollPosition(-2, 100), 1);
    EXPECT_EQ(ClampScrollPosition(105, 100), 100);
    EXPECT_EQ(ClampScrollPosition(37, 100), 37);
    EXPECT_EQ(ClampScrollPosition(5, 0), 0);     // a maximum below 1 wins
    EXPECT_EQ(ClampScrollPosition(-3, -5), -5);
    EXPECT_EQ(ClampScrollPosition(1e12, 100), 100);
    EXPECT_EQ(ClampScrollPosition(-1e12, 100), 1);
    EXPECT_EQ(ClampScrollPosition(std::nan(""), 100), 1);
    EXPECT_EQ(ClampScrollPosition(std::numeric_limits<double>::infinity(), 7), 7);
}

TEST(ScrollBarGeometry, SteppingSaturatesInsteadOfWrapping) {
    EXPECT_EQ(SaturatedAdd(3, -5), -2);
    // Wrapping here would turn one step forward at the upper limit into a jump to the lowest
    // value.
    EXPECT_EQ(SaturatedAdd(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatedAdd(std::numeric_limits<int32_t>::min(), -1), std::numeric_limits<int32_t>::min());
}

// Records the requests the queue hands out, and lets a test act inside the
// item event.
class QueueRecorder : public Generated<QueueRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "QueueRecorder";
    RedrawRequestQueue* queue = nullptr;
    std::vector<std::vector<int32_t>> drawn;
    int nestedRequests = 0;
    bool processedInside = false;

    int OnItem(CBaseObject*, int, QueueItemArgs& args) {
        drawn.push_back({RedrawRequestQueue::Field(args.item, 0), RedrawRequestQueue::Field(args.item, 1)});
        // The countdown ends the chain; without it each drawn {7, 7} would ask for another and the
        // pass would not finish. The flag is set after Request, so it also shows that the nested
        // call returned.
        if (nestedRequests > 0) {
            --nestedRequests;
            queue->Request({7, 7});
            processedInside = true;
        }
        return 0;
    }
};

TEST(RedrawRequestQueue, FieldsArePackedLittleEndianAndMissingOnesReadZero) {
    const CByteBuffer request = RedrawRequestQueue::Pack({3, -1});
    ASSERT_EQ(request.Size(), 8u);
    const uint8_t expected[] = {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(request.Data()[i], expected[i]);
    EXPECT_EQ(RedrawRequestQueue::Field(request, 0), 3);
    EXPECT_EQ(RedrawRequestQueue::Field(request, 1), -1);
    EXPECT_EQ(RedrawRequestQueue::Field(request, 2), 0);
    EXPECT_EQ(RedrawRequestQueue::Field(RedrawRequestQueue::Pack({9}), 1), 0);
    // Six bytes leave only two of the second field's four. It reads as 0, not as a number made
    // from the half that is there.
    CByteBuffer cut(request.Data(), 6);  // a trailing field cut short
    EXPECT_EQ(RedrawRequestQueue::Field(cut, 1), 0);
}

TEST(RedrawRequestQueue, EqualWaitingRequestsAreDrawnOnceInOrderOfFirstArrival) {
    QueueRecorder recorder;
    RedrawRequestQueue queue;
    queue.ItemEvent().Bind<&QueueRecorder::OnItem>(&recorder);
    // Request would draw each entry as it came, so the ten equal entries are put into the array
    // directly to be waiting together.
    for (int i = 0; i < 10; ++i) queue.Queue().rg_XiangMuShuZu.Add(RedrawRequestQueue::Pack({0, 0}));
    queue.Process();
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(queue.Waiting(), 0);

    recorder.drawn.clear();
    for (auto fields : {std::vector<int32_t>{0, 0}, {3, 1}, {0, 0}, {3, 1}})
        queue.Queue().rg_XiangMuShuZu.Add(RedrawRequestQueue::Pack({fields[0], fields[1]}));
    queue.Process();
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_EQ(recorder.drawn[0], (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(recorder.drawn[1], (std::vector<int32_t>{3, 1}));
}

TEST(RedrawRequestQueue, ARequestMadeWhileDrawingIsDrawnByTheSamePass) {
    QueueRecorder recorder;
    RedrawRequestQueue queue;
    recorder.queue = &queue;
    recorder.nestedRequests = 1;
    queue.ItemEvent().Bind<&QueueRecorder::OnItem>(&recorder);
    // This draws {1, 1}; the recorder then asks for {7, 7}, which the running pass picks up before
    // this call returns.
    queue.Request({1, 1});
    ASSERT_TRUE(recorder.processedInside);
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_EQ(recorder.drawn[1], (std::vector<int32_t>{7, 7}));
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(queue.Waiting(), 0);
}

// Working the queue off from inside its own pass returns at once instead of
// waiting for itself.
TEST(RedrawRequestQueue, ProcessingWhileBusyOnTheSameThreadReturns) {
    RedrawRequestQueue queue;
    // Stands in for a pass already running on this thread. Process then leaves its entry alone,
    // and Request only adds one, so the count goes from 1 to 2.
    queue.Queue().rg_ZhengZaiChuLi = 1;
    queue.Queue().rg_XiangMuShuZu.Add(RedrawRequestQueue::Pack({1}));
    queue.Process();
    EXPECT_EQ(queue.Waiting(), 1);
    queue.Request({2});
    EXPECT_EQ(queue.Waiting(), 2);
}

// Notes when a posted message is handled, and whether a frame was drawn by then.
class PostedRecorder : public Generated<PostedRecorder, CBaseObject> {
public:
    static constexpr char kClassName[] = "PostedRecorder";
    const QueueRecorder* frames = nullptr;
    bool handled = false;
    bool beforeTheFrame = false;
    int OnRaw(CBaseObject*, int, RawMessageArgs& args) {
        // The window receives other messages as well, and those must not count as the posted one.
        if (args.message != kPosted) return 0;
        handled = true;
        beforeTheFrame = frames->drawn.empty();
        return 1;
    }
    static constexpr UINT kPosted = WM_APP + 0x2A;
};

TEST(RedrawRequestQueue, ARequestFirstRunsTheMessagesWaitingBeforeIt) {
    QueueRecorder recorder;
    RedrawRequestQueue queue;
    queue.ItemEvent().Bind<&QueueRecorder::OnItem>(&recorder);
    CWinControl window;
    ASSERT_TRUE(window.rg_ChuangJianChuangKou(nullptr, nullptr, 0, 0, 10, 10, 0));
    PostedRecorder posted;
    posted.frames = &recorder;
    window.RawMessage.Bind<&PostedRecorder::OnRaw>(&posted);
    // Posting only queues the message. Nothing here pumps messages before Request does, so a
    // handled message means that Request ran it.
    ASSERT_TRUE(PostMessageW(window.Hwnd(), PostedRecorder::kPosted, 0, 0));
    queue.Request({4, 0});
    EXPECT_TRUE(posted.handled);
    EXPECT_TRUE(posted.beforeTheFrame);
    EXPECT_EQ(recorder.drawn.size(), 1u);
    // The posted recorder is declared after the window and would be destroyed first, so the native
    // window goes while its handler still exists.
    window.DestroyNativeWindow();
}

TEST(RedrawRequestQueue, CopiesCloneWaitingRequestsAndShareTheLock) {
    RedrawRequestQueue queue;
    queue.Queue().rg_XiangMuShuZu.Add(RedrawRequestQueue::Pack({5, 1}));
    RedrawRequestQueue copy;
    copy.rg_FuZhi(queue);
    EXPECT_EQ(copy.Waiting(), 1);
    EXPECT_TRUE(copy.Queue().rg_DuiLieSuo.SameLockAs(queue.Queue().rg_DuiLieSuo));
    // Emptying the copy leaves the original's entry waiting: the array is cloned, although the
    // lock is shared.
    copy.Queue().rg_XiangMuShuZu.Clear();
    EXPECT_EQ(queue.Waiting(), 1);
}

}  // namespace
