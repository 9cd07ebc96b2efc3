// A subscription ends with its subscriber, and outliving its publisher is harmless.

#include "support/EngineFixture.h"

#include "platform/events/Subscription.h"
#include "platform/scene/GameObject.h"

namespace Sidestep::Testing
{
namespace
{
class Publisher : public Component
{
public:
    Event<int> OnValue;
};

class SubscriptionTest : public EngineFixture
{
};

TEST_F(SubscriptionTest, TheHandlerGoesWithTheSubscriptionAndADeadPublisherIsLeftAlone)
{
    Publisher* publisher = GameObject::Create("Publisher")->AddComponent<Publisher>();
    int heard = 0;
    {
        Subscription subscription(*publisher, publisher->OnValue, [&heard](int _Value) { heard += _Value; });
        publisher->OnValue.Invoke(2);
        Subscription moved = std::move(subscription); // the handler moves with it, once
        publisher->OnValue.Invoke(3);
        EXPECT_EQ(publisher->OnValue.Count(), 1u);
    }
    publisher->OnValue.Invoke(100);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(publisher->OnValue.Count(), 0u);

    auto outliving = std::make_unique<Subscription>(*publisher, publisher->OnValue, [](int) {});
    GameObject::Destroy(&publisher->GetGameObject());
    Frames(1);
    outliving.reset(); // the publisher and its event are gone: nothing to remove
}
} // namespace
} // namespace Sidestep::Testing
