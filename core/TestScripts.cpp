/*
 * Writes one fixed log line per trigger event, whichever collider caused it.
 */
#include "core/TestScripts.h"

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(TestScripts)

void TestScripts::OnTriggerEnter(wm::Collider*) { wm::Log::Info("Enter"); }
void TestScripts::OnTriggerExit(wm::Collider*) { wm::Log::Info("Exit"); }
