#pragma once
// Why a rewarded request ended without an ad.

enum class AdFailedType { NETWORK_ERROR = 0, LOAD_ERROR = 1 };

inline const char* AdFailedTypeName(AdFailedType type) {
    return type == AdFailedType::NETWORK_ERROR ? "NETWORK_ERROR" : "LOAD_ERROR";
}
