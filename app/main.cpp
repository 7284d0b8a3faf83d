#include "engine/platform/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"

#include <cstdio>

int main()
{
    engine::Engine game;
    engine::HeadlessPlatform platform;
    engine::RunOptions options;
    options.maxFrames = 60;
    engine::Run(game, platform, options);
    std::printf("ran %llu frames\n", static_cast<unsigned long long>(game.GetClock().GetFrameCount()));
    return 0;
}
