// The search of the computer opponent.
#include "opponent/opponent.h"

int32_t SearchPlies = 0;
int32_t SearchDepth = 0;
int32_t LineScore = 0;

void SetSearchLevel(int32_t level) {
    SearchPlies = level * 5;
}
