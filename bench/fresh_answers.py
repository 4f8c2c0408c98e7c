#!/usr/bin/env python3
"""Does a program answer as a fresh process would, once it has played on?

A GUI keeps one engine process per side for a whole game, and often for
several games. This script plays the program against itself that way (one
process per side, "ucinewgame" before each game, a position line and a go line
for every move, as a GUI sends them) and compares its answers with those of
fresh processes:

  positions  (default) one game from the start position; every position of it
             is also put to a fresh process, and every answer that differs is
             printed with its ply, then "N of M answers differ".
  --games    two games (from 1. e4 and from 1. d4 d5 2. c4), then a third from
             the start position; the third game is played again by a fresh
             pair, and the two move lists are compared.

Usage: bench/fresh_answers.py PROGRAM [--option LINE]... [--go LINE] [--plies N]
                              [--games] [--no-newgame]
Example (ostrel16 at "fixed deep" 3):
  bench/fresh_answers.py build/release/bin/ostrel16 \\
      --option "setoption name CPU power level value fixed deep" --option "setoption name Deep value 3"
"""
import argparse
import os
import select
import subprocess
import sys

ANSWER_LIMIT_S = 600  # only catches a program that has stopped


class Engine:
    def __init__(self, path, options):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.pending = b""  # output read from the pipe but not yet taken as lines
        self.send("uci")
        self.wait_for("uciok")
        for line in options:
            self.send(line)
        self.send("isready")
        self.wait_for("readyok")

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read_line(self):
        """The next output line, or None when the program ended or stayed silent too long."""
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.pending:
            ready, _, _ = select.select([fd], [], [], ANSWER_LIMIT_S)
            chunk = os.read(fd, 65536) if ready else b""
            if not chunk:
                return None
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode(errors="replace")

    def wait_for(self, prefix):
        while True:
            line = self.read_line()
            if line is None:
                sys.exit(f"fresh_answers: no \"{prefix}\" from the program (ended or silent for {ANSWER_LIMIT_S} s)")
            if line.startswith(prefix):
                return line.split()

    def answer(self, moves, go):
        self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
        self.send(go)
        words = self.wait_for("bestmove")
        return words[1] if len(words) > 1 else "0000"

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        self.proc.wait()


def play(sides, opening, plies, go, newgame, on_answer=None):
    """A game of the two processes from the opening's moves; its move list.
    on_answer(moves, move), when given, sees every answer before it is played."""
    if newgame:
        for side in sides:
            side.send("ucinewgame")
    moves = opening.split()
    while len(moves) < plies:
        move = sides[len(moves) % 2].answer(moves, go)
        if on_answer:
            on_answer(moves, move)
        if move == "0000":
            break
        moves.append(move)
    return moves


def compare_positions(args):
    differ = answers = 0

    def ask_fresh(moves, kept):
        nonlocal differ, answers
        fresh_engine = Engine(args.program, args.option)
        fresh_engine.send("ucinewgame")
        fresh = fresh_engine.answer(moves, args.go)
        fresh_engine.close()
        answers += 1
        if kept != fresh:
            differ += 1
            print(f"ply {len(moves) + 1}: kept process {kept}, fresh process {fresh}")

    sides = [Engine(args.program, args.option) for _ in range(2)]
    play(sides, "", args.plies, args.go, True, ask_fresh)
    for side in sides:
        side.close()
    print(f"{args.program}: {differ} of {answers} answers differ from a fresh process's")


def compare_games(args):
    newgame = not args.no_newgame
    kept = [Engine(args.program, args.option) for _ in range(2)]
    play(kept, "e2e4", args.plies, args.go, True)
    play(kept, "d2d4 d7d5 c2c4", args.plies, args.go, newgame)
    third = play(kept, "", args.plies, args.go, newgame)
    fresh = [Engine(args.program, args.option) for _ in range(2)]
    reference = play(fresh, "", args.plies, args.go, newgame)
    for engine in kept + fresh:
        engine.close()
    first = next((i + 1 for i, (x, y) in enumerate(zip(third, reference)) if x != y), None)
    if third == reference:
        verdict = "the same moves"
    elif first is None:
        verdict = "the same moves as far as the shorter game goes"
    else:
        verdict = f"first difference at ply {first}"
    print(f"{args.program}: third game {len(third)} plies, by a fresh pair {len(reference)} plies: {verdict}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("program")
    ap.add_argument("--option", action="append", default=[], help="a line sent after uciok, such as a setoption line")
    ap.add_argument("--go", default="go wtime 60000 btime 60000", help="the go line after every position line")
    ap.add_argument("--plies", type=int, default=200, help="the longest game, in plies (default 200)")
    ap.add_argument("--games", action="store_true", help="compare whole games instead of single positions")
    ap.add_argument("--no-newgame", action="store_true", help="with --games: no ucinewgame between games")
    args = ap.parse_args()
    if args.games:
        compare_games(args)
    else:
        compare_positions(args)


main()
