// The toilet, the diaper throw, poop, music, the pram, the kid's walks, tooth brushing and homework.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::PlayMusicAnim() {}

void ReferenceManager::SetBabyCryAnim(bool) {}
