#pragma once

#include "assets/Assets.hpp"

#include <string>
#include <utility>
#include <vector>

// Stands in for the executable's resources: every resource is there except one, and every lookup is
// written down in order.
class CMissingResource : public CResourceSource
{
public:
    CMissingResource(std::u16string type, std::uint16_t number) : m_type(std::move(type)), m_number(number) {}

    bool Find(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size) override
    {
        asked.emplace_back(type, number);
        if (m_type == type && m_number == number)
            return false;
        return ExecutableResources().Find(type, number, data, size);
    }

    std::vector<std::pair<std::u16string, std::uint16_t>> asked;

private:
    std::u16string m_type;
    std::uint16_t m_number;
};
