/*
 * Checks the synthesised samples, the volumes sent to a speaker, and the timing of playback with
 * and without an audio device. SetUp places the source 5 units from the camera with a range of 10,
 * so it is heard at half volume until a test moves it.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

using testing::ElementsAre;

// A voice is its index in the list plus one, so volumes keeps the latest volume of each voice in
// the order they started. Stopping counts as volume 0.
struct ListeningSpeaker : ISpeaker {
    Voice Play(const Ref<AudioClip>&, float volume, bool) override {
        volumes.push_back(volume);
        return volumes.size();
    }
    void SetVolume(Voice voice, float volume) override { volumes.at(voice - 1) = volume; }
    void Stop(Voice voice) override { SetVolume(voice, 0); }

    std::vector<float> volumes;
};

class AudioTest : public WorldTest {
protected:
    void SetUp() override {
        AddContent("sounds/test.json", R"({"type": "AudioClip", "name": "Beep", "length": 1,
            "tones": [{"frequency": 200, "delay": 0.5, "volume": 9}]})");
        beep = Content<AudioClip>("@sounds/Beep");
        LoadObjects(R"([{"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "Car", "position": [0, 0, 5], "components": [
                {"type": "AudioSource", "clip": "@sounds/Beep", "range": 10}]}])");
        source = Find<AudioSource>("Car");
    }

    Ref<AudioClip> beep;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, AToneHasItsPitchAndDelayAndNeverWrapsRound) {
    const std::vector<std::int16_t> samples = beep->Synthesise();
    ASSERT_EQ(samples.size(), std::size_t{AudioClip::SampleRate});
    EXPECT_EQ(*std::max_element(samples.begin(), samples.begin() + samples.size() / 2), 0);
    int falls = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) falls += samples[i - 1] >= 0 && samples[i] < 0;
    // Half a second at 200 Hz has 100 periods, each falling through zero once. The volume of 9
    // goes past the 16-bit range, where wrapping round would add more falls.
    EXPECT_NEAR(falls, 100, 1);
}

TEST_F(AudioTest, ALoopFollowsTheDistanceAndStopsWithItsObjectWhileAOneShotRingsOut) {
    const Shared<ListeningSpeaker> speaker = MakeShared<ListeningSpeaker>();
    Service<AudioOutput>().speaker = speaker;
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(beep, 0.5f);
    source->GetTransform()->SetPosition({0, 0, 0});
    RunFor(2);
    // The loop follows the source to the camera and reaches 1. The one-shot keeps what it started
    // with, 0.5 * 0.5 = 0.25.
    EXPECT_THAT(speaker->volumes, ElementsAre(1, 0.25f));
    source->GetGameObject()->SetActive(false);
    source->PlayOneShot(beep);
    // Only the loop is silenced, and a one-shot from an inactive object starts no voice.
    EXPECT_THAT(speaker->volumes, ElementsAre(0, 0.25f));
}

TEST_F(AudioTest, PlaybackIsTheSameWithAndWithoutADevice) {
    for (const std::string driver : {"none", "dummy"}) {
        // SDL reads this variable when audio is opened, so it must be set before OpenSpeaker.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        Service<AudioOutput>().speaker = OpenSpeaker();
        EXPECT_EQ(Service<AudioOutput>().speaker != nullptr, driver == "dummy");
        // Many overlapping shots must not disturb the source's own playback, which lasts the
        // clip's one second.
        for (int shot = 0; shot < 40; ++shot) source->PlayOneShot(beep);
        source->Play();
        RunFor(0.9f);
        EXPECT_TRUE(source->IsPlaying());
        RunFor(0.2f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
