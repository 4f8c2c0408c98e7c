// Ply 2 of the search of engine 16.0 as ply 1 sees it: the node that values a
// ply-1 reply and leaves the value in alfa2 (board/globals.hpp).
#pragma once

namespace engine16 {

void deep_p2(int from_file, int from_rank, int to_file, int to_rank);  // after a Black reply
void deep_b2(int from_file, int from_rank, int to_file, int to_rank);  // after a White reply

}  // namespace engine16
