#include "platform/app/AppUserApp.h"

#include <atomic>

namespace {
std::atomic<CUserApp*> g_current{nullptr};
}  // namespace

CUserApp::CUserApp() { BecomeCurrentIfFirst(); }

CUserApp::CUserApp(const CUserApp& other) : Generated(other) { BecomeCurrentIfFirst(); }

CUserApp::~CUserApp() {
    CUserApp* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

void CUserApp::BecomeCurrentIfFirst() {
    CUserApp* none = nullptr;
    g_current.compare_exchange_strong(none, this);
}

CUserApp* CUserApp::Current() { return g_current.load(); }

int CUserApp::PreTranslateHook(MSG&) { return 1; }

int CUserApp::IdleHook(int) { return 0; }

CUserApp* CreateApplicationObject(const ClassInfo& record) {
    if (!record.create) return nullptr;
    CBaseObject* object = record.create();
    if (!object) return nullptr;
    // The kind test goes by name; a same-named class from elsewhere passes
    // it without being one of ours, which the cast catches.
    auto* app = dynamic_cast<CUserApp*>(object);
    if (!app || !object->rg_ShiFouShuYu(CUserApp::rg_QuLeiXinXi())) {
        object->rg_ShanChu();
        return nullptr;
    }
    return app;
}
