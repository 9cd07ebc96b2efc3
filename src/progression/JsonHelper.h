#pragma once
// Moves a bare array through JSON by wrapping it in an object whose one member is "array":
// arrayToJson({1,2}) gives {"array":[1,2]}; getJsonArray reads the array text wrapped the same way.
// Text that is not such an array reads as an empty array (logged).

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
class JsonHelper
{
public:
    template <typename T>
    static std::string arrayToJson(const std::vector<T>& _Array)
    {
        Wrapper<T> wrapper{_Array};
        nlohmann::ordered_json document;
        document["array"] = wrapper.m_Array;
        return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <typename T>
    static std::vector<T> getJsonArray(const std::string& _Json)
    {
        Wrapper<T> wrapper;
        try
        {
            nlohmann::json document = nlohmann::json::parse("{ \"array\": " + _Json + "}");
            document.at("array").get_to(wrapper.m_Array);
        }
        catch (const nlohmann::json::exception& error)
        {
            Log::Warning(std::string("JsonHelper: not a JSON array of the asked type: ") + error.what());
            wrapper.m_Array.clear();
        }
        return wrapper.m_Array;
    }

private:
    template <typename T>
    struct Wrapper
    {
        std::vector<T> m_Array;
    };
};
} // namespace Sidestep
