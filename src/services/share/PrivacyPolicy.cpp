/*
 * Passes the configured policy page to the platform's hand-off on a tap.
 */
#include "services/share/PrivacyPolicy.h"

#include "level/Settings.h"
#include "platform/share/Handoff.h"

void PrivacyPolicy::OnPrivacyPolicyClick() { Handoff::view(Settings::current().text("policy_page", "")); }
