#pragma once
// ScriptHost: what a script acts on — one game session's engine, store and services. The console
// makes a new host for every script; tests make hosts whose scenes are built in code.

namespace fen {

class Runtime;
class PrefsStore;
class AdService;
class AnalyticsService;
class StoreLinks;

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual Runtime& runtime() = 0;
    virtual PrefsStore& prefs() = 0;
    virtual AdService& ads() = 0;
    virtual AnalyticsService& analytics() = 0;
    virtual StoreLinks& links() = 0;
    // Runs one engine frame of `seconds` (0: a frame in which no time passes).
    virtual void frame(float seconds) = 0;
};

}  // namespace fen
