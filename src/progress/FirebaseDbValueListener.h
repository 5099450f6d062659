#pragma once

#include "services/database/DbSnapshot.h"
#include "services/database/DbValue.h"
#include "services/database/DbValueListener.h"

#include <string>

// A listener of the debug view on one database path: it writes every change of the value, or the
// end of the listening, to the debug log.
class FirebaseDbValueListener : public services::DbValueListener {
public:
    ~FirebaseDbValueListener() override;

    virtual void OnValueChanged(const services::DbSnapshot& snapshot);
    virtual void OnCancelled(int error, const std::string& message);

    // One notice line about the snapshot's key and value; lists and maps get a line per element.
    static void logDataSnapshot(const services::DbSnapshot& snapshot);
    static std::string convertVariantToString(const services::DbValue& value);

private:
    void onValueChanged(const services::DbSnapshot& snapshot) override { OnValueChanged(snapshot); }
    void onCancelled(int error, const std::string& message) override { OnCancelled(error, message); }
};
