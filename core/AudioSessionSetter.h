#pragma once
// Audio-session modes of another mobile platform; on this one they do nothing.

class AudioSessionSetter {
public:
    static void SetAudioSession() {}
    static void SetAudioAmbient() {}
    static void SetAudioPlayback() {}
    static void ConfigureAudioSession() {}
    static void SetIosAudioSettings() {}
};
