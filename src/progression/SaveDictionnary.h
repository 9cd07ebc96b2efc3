#pragma once
// The in-memory save record: string keys to the text form of their values.

#include "progression/SerializableDictionary.h"

#include <string>

namespace Sidestep
{
class SaveDictionnary : public SerializableDictionary<std::string, std::string>
{
};
} // namespace Sidestep
