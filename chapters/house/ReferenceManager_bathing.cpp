// Hand washing, the tub, soap, shampoo and shower, plates, pee and floor cleaning, the washing machine.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::StartSoapAnim() {}

void ReferenceManager::StartShampooAnim() {}

void ReferenceManager::StartShowerAnim() {}

void ReferenceManager::MoveBabytoCradle() {}
