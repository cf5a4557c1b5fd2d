#pragma once
// How many allocations the process has made: the global operator new counts them.

long long AllocationCount();
