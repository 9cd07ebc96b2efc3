/*
 * Ties each Object to a shared liveness record that its destructor nulls, and hands out instance
 * ids and type indexes from 1.
 */
#include "platform/scene/Object.h"

#include "platform/scene/ComponentCast.h"

namespace Sidestep
{
namespace
{
uint64_t s_NextInstanceId = 1;
}

Object::Object() : m_Liveness(std::make_shared<ObjectLiveness>()), m_InstanceId(s_NextInstanceId++)
{
    m_Liveness->m_Object = this;
}

Object::~Object() { m_Liveness->m_Object = nullptr; }

uint32_t ComponentCastDetail::NextTypeIndex()
{
    static uint32_t s_Last = 0;
    return ++s_Last;
}
} // namespace Sidestep
