// Customer.hpp - one customer at the counter, on the root of the customer template. Once it
// stands at its slot with its order shown, its patience bar runs down in steps of scaled time;
// the bar's colour and the character's face follow it. A customer whose patience runs out
// frees its slot at once, costs a penalty, counts as lost and walks away; either way out ends
// with the character back in the driver's pool. Talks to the level driver by messages sent
// upward from the driver's object, and to the sound manager for its voice lines.
#pragma once

#include "platform/engine.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/ui/widget.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tamborly {

// The character number a picture stands for: the digits before its first '_' ("5_angry" is
// 5); -1 for a name that starts with no digit.
int characterNumberOf(std::string_view pictureName);

// Moves an object's drawable up (positive) or down the draw order; nothing without one.
void addDepth(platform::SceneObject* object, int delta);

class Customer : public platform::Component {
public:
    static constexpr float kPatienceStep = 0.003f;    // fill amount lost per step
    static constexpr float kTimedOutBelow = 0.001f;   // a bar below this has run out
    static constexpr int kLadyCharacter = 5;
    static constexpr int kSurferCharacter = 9;  // the seaside's customer, a lady too
    // Whether the character a picture shows speaks with the lady's voice.
    static bool isLadyPicture(const std::string& pictureName);
    static constexpr float kServedRefill = 0.1f;      // patience given back per item of a partial serve
    static constexpr float kTipAbove = 0.5f;          // patience left that earns a tip

    platform::Ref<platform::ui::Widget> progressBar;  // fill amount: the patience left, 0..1
    bool StartProgressBar = false;                    // patience is running
    int OrderNumber = 0;                              // items in the order, counted at StartTime
    std::vector<platform::Ref<platform::SceneObject>> listITems;  // the order item places
    platform::Ref<platform::SceneObject> orderList;   // shown while the customer waits
    int orderListCounter = 0;                         // items served so far
    platform::Ref<platform::SceneObject> cutomerHandler1;  // the level driver's object
    bool timeOut = false;
    platform::Color greenColor;            // patience above 0.5
    platform::Color greenMixwithlessRed;   // above 0.35 to 0.5
    platform::Color rednMixwithlessgreen;  // above 0.25 to 0.35
    platform::Color darkred;               // above 0 to 0.25
    bool orderCompleted = false;
    std::vector<std::string> smileCharacters;   // mood pictures, index = character number
    std::vector<std::string> normalCharacters;
    std::vector<std::string> sadCharacters;
    std::vector<std::string> angryCharacters;
    int characterNumber = 0;
    bool iscustomerLady = false;
    bool isPlayedAngerySOund = false;
    std::vector<float> cutomerStayingTime;  // seconds between patience steps, index level - 1

    // 0 for the lady, 1 for anyone else: which recording of a line the customer speaks.
    int voiceNumber() const { return iscustomerLady ? 0 : 1; }

    void ArrivedAtSlot();  // the walk-in's end: settled by the driver, then order and patience
    void waitingSound();
    void StartTime();
    platform::Routine StartOrderTime();
    void Deactiveminus5();  // takes the 5 coin penalty (a broadcast) and hides its sign
    void SetSlotsFree();
    void DeactiveOrderList();
    void SendCustomerBack();
    void DestroyCustomer();
    void OrderSound();
    void checkOrderSOund();
    void OrderCompleted();  // one item of the order served
    // Whether a dish let go at `world` lands on this customer while it waits: over the
    // character, its order bubble, or a thumb's square about an order picture.
    bool dropLandsOn(platform::Vec3 world) const;
    // Serves a dropped `item` to the order place waiting for its kind, when it lands on the
    // customer (dropLandsOn); true when it was served.
    bool takeDropped(platform::SceneObject& item, platform::Vec3 world);

    TAMBORLY_METHODS(platform::bindMethod<&Customer::ArrivedAtSlot>("ArrivedAtSlot"),
                     platform::bindMethod<&Customer::waitingSound>("waitingSound"),
                     platform::bindMethod<&Customer::StartTime>("StartTime"),
                     platform::bindMethod<&Customer::Deactiveminus5>("Deactiveminus5"),
                     platform::bindMethod<&Customer::SetSlotsFree>("SetSlotsFree"),
                     platform::bindMethod<&Customer::DeactiveOrderList>("DeactiveOrderList"),
                     platform::bindMethod<&Customer::DestroyCustomer>("DestroyCustomer"),
                     platform::bindMethod<&Customer::OrderSound>("OrderSound"),
                     platform::bindMethod<&Customer::OrderCompleted>("OrderCompleted"))

protected:
    void onCreate() override;

private:
    platform::ui::Widget* characterWidget() const;
    bool driverHoldsPatience() const;  // the level driver holds every customer's patience (while the first level teaches, and once it has ended)
    void timeOutNow();
    void showMood(float fill);
    void showMood(const platform::Color& color, const std::vector<std::string>& pictures);
    void sendToDriver(std::string_view method, std::string_view text);
    void pay(float fill);
};

}  // namespace tamborly
