#pragma once

// The program's sound effects: wave files through the wave-sound service, MIDI
// files through the MCI sequencer under the alias MidiDemo. Every request
// returns at once and every failure is silent.

#include <string>

class CSoundPlayer {
public:
    // Destroying a player neither stops a sound nor closes the MIDI device.
    virtual ~CSoundPlayer() {}

    // Plays `name` if it names a file ending in .wav, .mid, .midi or .rmi (any
    // letter case); otherwise whatever sounds goes on. A bare name not in the
    // current folder is the program's own file, in its data folder.
    void Play(const char* name);
    // Stops the wave and the MIDI sound; the MIDI file stays open.
    void Stop();

    // The MIDI file open under MidiDemo, as it was asked for (with the data
    // folder in front when it was found there); empty while none is.
    static inline std::string c_szMidiFile;

private:
    void PlayWave(const char* name);
    void PlayMidi(const char* name);
};
