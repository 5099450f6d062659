/*
 * Checks message identity, ports that pass messages to handlers, and a dispatcher that routes
 * messages to ports by their id. Two local classes stand at the receiving ends: CountingHandler
 * counts calls and ListeningPort stores what it gets. The tests then compare those records after
 * attaching, sending and removing in a given order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/core/Factory.h"
#include "framework/messaging/Dispatcher.h"

using ActionGame::NotifyCommonMessage;
using ActionGame::NotifyTutorialMessage;

namespace {

// Reports every message as handled, which lets the port test show that a true result does not end
// the delivery.
class CountingHandler : public Messaging::Handler {
public:
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override {
        ++handled;
        return true;
    }
    void Close() override {
        ++closes;
        // The base call has to stay: this override changes no open state itself, and the port test
        // relies on a closed handler being seen as closed.
        Messaging::Handler::Close();
    }
    int handled = 0;
    int closes = 0;
};

class ListeningPort : public Messaging::Port {
public:
    // Called by the test before the port is attached, so that the accepted ids are known when the
    // dispatcher takes the port on.
    void SetupAcceptedMessages() override {
        RegisterMessage(NotifyCommonMessage::Id);
        RegisterMessage(NotifyTutorialMessage::Id);
    }
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override { received.push_back(message); }
    std::vector<std::shared_ptr<Messaging::Message>> received;
};

} // namespace

TEST(Messages, IdentityIsTheClassesOwnId) {
    auto common = NotifyCommonMessage::Create();
    EXPECT_TRUE(common->CheckId(NotifyCommonMessage::Id));
    EXPECT_FALSE(common->CheckId(NotifyTutorialMessage::Id));
    // The match is exact: a derived message does not answer to the id of its base class.
    EXPECT_FALSE(common->CheckId(Messaging::Message::Id));
    EXPECT_TRUE(NotifyTutorialMessage::Create()->CheckId(NotifyTutorialMessage::Id));
    EXPECT_TRUE(common->m_Text.IsEmpty());
    EXPECT_TRUE(common->m_Args.IsEmpty());

    // The factory knows this class by its bare name, without the namespace, while the Messaging
    // classes below are registered with theirs. Code that creates objects by name depends on these
    // strings.
    auto made = Core::Factory::Instance()->Create("NotifyCommonMessage");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(std::static_pointer_cast<Messaging::Message>(made)->CheckId(NotifyCommonMessage::Id));
    for (const char* name : {"Messaging::Message", "Messaging::Port", "Messaging::Dispatcher",
                             "Messaging::Handler", "NotifyTutorialMessage"}) {
        EXPECT_TRUE(Core::Factory::Instance()->ClassExists(name)) << name;
    }
}

TEST(Messages, ArgumentsTravelWithTheMessage) {
    auto message = NotifyCommonMessage::Create();
    message->m_Text = "TRIGGER";
    message->m_Args.Append(Util::Variant(3));
    message->m_Args.Append(Util::Variant("door"));
    auto copy = *message;
    EXPECT_EQ(copy.m_Args[1].GetString(), "door");
    // Copying the object leaves the ownership of the original alone. This call also needs Create
    // to return an object already held by a shared pointer.
    EXPECT_EQ(message->shared_from_this(), message);
}

TEST(Port, SendsToEveryHandlerAndClosesThemOnce) {
    Messaging::Port port;
    auto first = std::make_shared<CountingHandler>();
    auto second = std::make_shared<CountingHandler>();
    port.AttachHandler(first);
    port.AttachHandler(second);
    // Attaching opens the handler; the test does not open it itself.
    EXPECT_TRUE(first->IsOpen());
    port.Send(NotifyCommonMessage::Create());
    EXPECT_EQ(first->handled, 1);
    EXPECT_EQ(second->handled, 1); // a handler that handled does not stop the others

    port.RemoveHandler(first);
    // Removing a handler that is no longer attached does nothing, so the close count stays at 1.
    port.RemoveHandler(first);
    EXPECT_EQ(first->closes, 1);
    second->Close();
    port.RemoveAllHandlers();
    EXPECT_EQ(second->closes, 1); // already closed: not closed again
    EXPECT_TRUE(port.GetHandlers().IsEmpty());
}

TEST(Dispatcher, RoutesByIdentifierAndSkipsPortsThatAreGone) {
    Messaging::Dispatcher dispatcher;
    auto port = std::make_shared<ListeningPort>();
    port->SetupAcceptedMessages();
    dispatcher.AttachPort(port);
    EXPECT_TRUE(dispatcher.AcceptsMessage(NotifyTutorialMessage::Id));

    dispatcher.HandleMessage(NotifyCommonMessage::Create());
    dispatcher.HandleMessage(NotifyTutorialMessage::Create());
    dispatcher.HandleMessage(Messaging::Message::Create()); // no route
    // Three messages were sent, but the plain Message has an id this port did not register, so two
    // arrive.
    EXPECT_EQ(port->received.size(), 2u);

    dispatcher.AttachPort(port); // listed twice: called twice
    dispatcher.HandleMessage(NotifyCommonMessage::Create());
    EXPECT_EQ(port->received.size(), 4u);

    std::weak_ptr<ListeningPort> weak = port;
    port.reset();
    // The dispatcher still lists the port twice, yet the object is gone: the list does not keep
    // ports alive, so their owner must.
    EXPECT_TRUE(weak.expired());
    // There is no result to check; the call must simply pass over the expired entries without
    // touching the destroyed port.
    dispatcher.HandleMessage(NotifyCommonMessage::Create());
}
