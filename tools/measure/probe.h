#pragma once

// What the preloaded build/probe.so saw of the graphics device over the last frame shown: from
// the swap before it to its own, which it counts in.
struct ProbeFrame {
    double deviceMs;       // in draws, uploads and the swap
    double longestDrawMs;  // the longest single draw call but the window's copy
    double copyMs;  // the window's copy of the frame (its one glDrawArrays), which waits for all of
                    // the frame's drawing to finish
    double mostDrawCpuMs;  // the most CPU that one draw call took of its thread, which a busy
                           // machine barely sways
    long textureBytes;     // of the live textures, all their levels
    int textures;
    int programs;  // linked and not deleted
};

// Looked up by name, so that a program runs without the probe as well.
extern "C" ProbeFrame ProbeLastFrame();
