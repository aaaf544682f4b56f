#!/usr/bin/env python3
"""Plays one game of Marrowgate from the title's START to a captured king on an X server of its
own, by sending keys to the real binary with xdotool, and records the wave output, screenshots of
the window and the moves in OUT.

It reads the match's variables from the process's memory (by their symbols) only to know when it
is its turn and where the pieces stand; every action is a key press of the default "Config.ini"
(arrows, A = DECISION, S = CANCEL, 2 = HELP6). The player takes what it can, the king first,
and otherwise picks a safe-looking move; a move the game refuses is cancelled and another tried.

Usage: play_through.py GAME DATA OUT MODE [DISPLAY] [SEED]
  MODE defaults: the settings as they come; plain: four views off and animations off (HELP6);
  level5: the computer at level 5."""
import os, random, subprocess, sys, time, struct, json

GAME, DATA, OUT, MODE = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]  # MODE: defaults | plain
DISPLAY = sys.argv[5] if len(sys.argv) > 5 else ':71'
SEED = int(sys.argv[6]) if len(sys.argv) > 6 else 1
rng = random.Random(SEED)
os.makedirs(OUT, exist_ok=True)
log = open(os.path.join(OUT, 'log.txt'), 'w')
def say(*a):
    s = ' '.join(str(x) for x in a)
    print(s, flush=True); log.write(s + '\n'); log.flush()

env = dict(os.environ, DISPLAY=DISPLAY)
xvfb = subprocess.Popen(['Xvfb', DISPLAY, '-screen', '0', '1280x1024x24', '-noreset', '-nolisten', 'tcp'])
time.sleep(1.0)
work = os.path.join(OUT, 'work'); os.makedirs(work, exist_ok=True)
if not os.path.exists(os.path.join(work, 'Data')): os.symlink(DATA, os.path.join(work, 'Data'))
capture = os.path.join(OUT, 'capture.wav')
conf = os.path.join(OUT, 'alsoft.conf')
open(conf, 'w').write('[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\nsample-type=float32\nhrtf=false\n[wave]\nfile=%s\n' % capture)
genv = dict(env, ALSOFT_CONF=conf); genv.pop('ALSOFT_DRIVERS', None)
game = subprocess.Popen([GAME], cwd=work, env=genv, stdout=open(os.path.join(OUT, 'stdout.txt'), 'w'),
                        stderr=open(os.path.join(OUT, 'stderr.txt'), 'w'))
pid = game.pid

syms = {}
for line in subprocess.run(['nm', GAME], capture_output=True, text=True).stdout.splitlines():
    p = line.split()
    if len(p) == 3: syms[p[2]] = int(p[0], 16)
real = os.path.realpath(GAME)
def base():
    for line in open('/proc/%d/maps' % pid):
        f = line.split()
        if len(f) >= 6 and f[5] == real and int(f[2], 16) == 0:
            return int(f[0].split('-')[0], 16)
time.sleep(1.5)
BASE = base()
WINDOW = ''
for _ in range(100):
    out = subprocess.run(['xwininfo', '-display', DISPLAY, '-name', 'Marrowgate'], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if 'Window id:' in line: WINDOW = line.split()[3]
    if WINDOW: break
    time.sleep(0.1)
mem = open('/proc/%d/mem' % pid, 'rb', buffering=0)
def ints(name, n=1, off=0):
    mem.seek(BASE + syms[name] + off * 4)
    return list(struct.unpack('<%di' % n, mem.read(4 * n)))
def state():
    return dict(scene=ints('CurrentScene')[0], match=ints('MatchState')[0], side=ints('SideToMove')[0],
                winner=ints('Winner')[0], cursor=ints('CursorPair', 2), think=ints('ThinkCounter')[0],
                board=ints('MatchBoards', 100), settings=ints('MatchSettings', 7), anim=ints('MoveAnimationOn')[0])

def key(k, hold=0.12, gap=0.10):
    subprocess.run(['xdotool', 'keydown', k], env=env); time.sleep(hold)
    subprocess.run(['xdotool', 'keyup', k], env=env); time.sleep(gap)
shots = 0
def shot(name):
    global shots
    shots += 1
    path = os.path.join(OUT, '%02d_%s.png' % (shots, name))
    subprocess.run(['import', '-display', DISPLAY, '-window', WINDOW, path], env=env)
    say('  shot', path)

def wait_for(cond, timeout=60.0, step=0.05):
    end = time.time() + timeout
    while time.time() < end:
        s = state()
        if cond(s): return s
        time.sleep(step)
    return None

def name(sq): return 'abcdefgh'[sq % 10 - 1] + str(sq // 10)
PIECES = {1: 'P', 2: 'N', 3: 'B', 4: 'R', 5: 'Q', 6: 'K'}
VALUE = {1: 1, 2: 3, 3: 3, 4: 5, 5: 9, 6: 100}

def on(sq): return 1 <= sq // 10 <= 8 and 1 <= sq % 10 <= 8
def moves(board, sign):
    out = []
    for sq in range(11, 89):
        p = board[sq]
        if not on(sq) or p * sign <= 0: continue
        k = abs(p)
        def add(t):
            if on(t) and board[t] * sign <= 0: out.append((sq, t))
        if k == 1:
            f = sq + 10 * sign
            if on(f) and board[f] == 0:
                out.append((sq, f))
                if (sign > 0 and sq // 10 == 2 or sign < 0 and sq // 10 == 7) and board[f + 10 * sign] == 0:
                    out.append((sq, f + 10 * sign))
            for d in (9, 11):
                t = sq + d * sign
                if on(t) and board[t] * sign < 0: out.append((sq, t))
        elif k == 2:
            for d in (8, 12, 19, 21, -8, -12, -19, -21): add(sq + d)
        elif k == 6:
            for d in (1, -1, 10, -10, 9, 11, -9, -11): add(sq + d)
        else:
            dirs = {3: (9, 11, -9, -11), 4: (1, -1, 10, -10), 5: (1, -1, 10, -10, 9, 11, -9, -11)}[k]
            for d in dirs:
                t = sq + d
                while on(t):
                    if board[t] * sign > 0: break
                    out.append((sq, t))
                    if board[t] != 0: break
                    t += d
    return out
def attacked(board, sq, by):
    return any(t == sq for _, t in moves(board, by)) or any(
        board[sq - 10 * by + d] == by for d in (-1, 1) if on(sq - 10 * by + d))
def choose(board, refused=()):
    best, bestScore = None, -1e9
    kingNow = board.index(6) if 6 in board else -1
    inCheck = kingNow >= 0 and attacked(board, kingNow, -1)
    for o, t in moves(board, +1):
        if (o, t) in refused: continue
        gain = VALUE.get(abs(board[t]), 0) if board[t] < 0 else 0
        after = list(board); after[t] = after[o]; after[o] = 0
        risk = VALUE[abs(board[o])] if attacked(after, t, -1) else 0
        kingSafe = 0
        k = after.index(6) if 6 in after else -1
        if k >= 0 and attacked(after, k, -1): kingSafe = -50
        walk = -6 if board[o] == 6 and gain == 0 and not inCheck else 0
        develop = 1 if board[o] in (2, 3) and o // 10 == 1 else 0
        score = gain * 10 - risk * 8 + kingSafe + walk + develop + rng.random() * 3
        if gain == 100: score = 1e6
        if score > bestScore: best, bestScore = (o, t), score
    return best

def tap_to(target):
    # Each tap is checked: a frame slower than the tap would not see it.
    for _ in range(40):
        cur = state()['cursor'][0]
        if cur == target: return True
        if cur // 10 < target // 10: key('Up')
        elif cur // 10 > target // 10: key('Down')
        elif cur % 10 < target % 10: key('Right')
        else: key('Left')
    return False

def board_text(board):
    rows = []
    for r in range(8, 0, -1):
        rows.append(''.join('.' if board[r*10+c] == 0 else (PIECES[abs(board[r*10+c])] if board[r*10+c] > 0 else PIECES[abs(board[r*10+c])].lower()) for c in range(1, 9)))
    return '\n'.join(rows)

# ---- From the title into the match -------------------------------------------------
s = wait_for(lambda s: s['scene'] == 1, 20)
say('title up', s and s['scene'])
time.sleep(1.0)
shot('title')
key('a')  # DECISION: START
s = wait_for(lambda s: s['scene'] == 3, 10)
time.sleep(0.5)
if MODE == 'plain':
    key('Down'); key('Down'); key('Right')  # the four-view row: off
    time.sleep(0.3)
if MODE == 'level5':
    key('Right'); key('Right')  # the level row: 3 to 5
    time.sleep(0.3)
shot('options')
key('a')
wait_for(lambda s: s['scene'] == 4, 10); time.sleep(0.5)
shot('clocks')
key('a')
s = wait_for(lambda s: s['scene'] == 6, 10)
say('match started; settings', s['settings'], 'cursor', s['cursor'])
time.sleep(0.5)
if MODE == 'plain':
    key('2')  # HELP6: animations off
    say('animations', state()['anim'])
shot('match_start')

# ---- The game -------------------------------------------------------------------------
player = s['settings'][0]
moveNo = 0; thinks = []; history = []
took_select_shot = took_four = took_promo = False
last_board = s['board']
while True:
    s = wait_for(lambda s: s['winner'] != 0 or (s['match'] in (0, 2) and s['side'] == player) or s['scene'] != 6, 120, 0.002)
    if s is None: say('timeout'); break
    if s['winner'] != 0 or s['scene'] != 6: break
    if s['match'] == 2:
        say('  promotion: RIGHT x3 to the queen, DECISION')
        for _ in range(3): key('Right')
        if not took_promo: shot('promotion'); took_promo = True
        key('a'); time.sleep(0.3); continue
    # the computer's reply, if any, seen as a changed board
    if moveNo > 0 or player == 2:
        diff = [sq for sq in range(11, 89) if on(sq) and s['board'][sq] != last_board[sq]]
        history.append('computer: ' + ' '.join('%s%s' % (name(sq), '-' if s['board'][sq] == 0 else ('x' if last_board[sq] > 0 else '')) for sq in diff) + ' cursor ' + name(s['cursor'][0]))
        say(history[-1])
    board = s['board']
    refused = []
    while True:
        mv = choose(board, refused)
        if mv is None: break
        o, t = mv
        tap_to(o); key('a')
        if state()['cursor'][1] != o: key('a')
        if not took_select_shot and state()['cursor'][1] == o:
            time.sleep(0.2); shot('selected_%s' % name(o)); took_select_shot = True
        tap_to(t); key('a')
        time.sleep(0.05)
        s2 = state()
        if s2['match'] == 0 and s2['side'] == player and s2['winner'] == 0 and s2['board'] == board:
            say('  refused: %s-%s' % (name(o), name(t)))
            key('s')  # CANCEL, then another move
            refused.append(mv)
            continue
        break
    if mv is None:
        say('no move found by the driver; the clock will move'); time.sleep(6); last_board = board; continue
    moveNo += 1
    cap = ('x' + PIECES[abs(board[t])].lower()) if board[t] < 0 else ''
    say('move %d: %s%s%s%s' % (moveNo, PIECES[board[o]], name(o), cap or '-', name(t)), 'state', s2['match'])
    history.append('player: %s%s%s%s' % (PIECES[board[o]], name(o), cap or '-', name(t)))
    # Wait for the move to land and the computer to think: time its search frame.
    s3 = wait_for(lambda s: s['side'] != player or s['winner'] != 0, 30, 0.002)
    if s3 and s3['winner'] == 0:
        t0 = time.time()
        s4 = wait_for(lambda s: s['think'] >= 1 or s['side'] == player or s['winner'] != 0, 30, 0.001)
        t1 = time.time()
        s5 = wait_for(lambda s: s['think'] >= 11 or s['match'] != 0 or s['side'] == player, 30, 0.001)
        t2 = time.time()
        thinks.append((t1 - t0, t2 - t1))
        if not took_four and MODE != 'plain':
            shot('computer_thinking'); took_four = True
    # the board right after the player's move landed is the base for the computer's diff
    last_board = list(board); last_board[t] = board[o]; last_board[o] = 0
s = state()
say('game over: winner', s['winner'], 'player side', player, 'state', s['match'])
say(board_text(s['board']))
time.sleep(0.5)
shot('judgment')
key('a')
s = wait_for(lambda s: s['scene'] in (0, 1), 10)
say('after DECISION: scene', s and s['scene'], 'cursor', s and s['cursor'])
time.sleep(1.0)
shot('title_again')
say('think frames (s): search-frame, then counter 1..11:', ['%.3f/%.3f' % x for x in thinks])
json.dump({'history': history, 'thinks': thinks}, open(os.path.join(OUT, 'result.json'), 'w'))
game.terminate(); game.wait(5)
xvfb.terminate()
