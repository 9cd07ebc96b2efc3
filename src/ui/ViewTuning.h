#pragma once
// A screen's fade lengths, authored per screen under "UI/<screen class>" (for example
// assets/data/UI/TimeStopView.json). Screens without a file keep the defaults.

#include "platform/resources/FieldReader.h"

#include <string>
#include <string_view>

namespace Sidestep
{
struct ViewTuning
{
    static constexpr const char* c_ResourceFolder = "UI/";
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;

    void Read(FieldReader& _Reader)
    {
        if (_Reader.ReadOptional("m_FadeInDuration", m_FadeInDuration))
            _Reader.Check(m_FadeInDuration >= 0.0f && m_FadeInDuration <= 5.0f, "m_FadeInDuration", "must lie in [0, 5] seconds");
        if (_Reader.ReadOptional("m_FadeOutDuration", m_FadeOutDuration))
            _Reader.Check(m_FadeOutDuration >= 0.0f && m_FadeOutDuration <= 5.0f, "m_FadeOutDuration", "must lie in [0, 5] seconds");
    }

    // Read once per screen and process: the game scene is rebuilt after every series. A bad file is
    // reported by the loader and the defaults stand.
    static const ViewTuning& For(std::string_view _Screen);
};
} // namespace Sidestep
