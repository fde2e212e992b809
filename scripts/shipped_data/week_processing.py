"""Processing a week's results as the results processing does: scores, rankings, places, prizes, the pot
of gold and the year-to-date figures, and the results file's lists built from them.

The rules (the suite's manual states them for the operator):
- A pick is right when the game's result is 3 (no loser) or equals the team picked; a result of 0 (no
  play) makes no pick right. Points are the sum of the point values of the right picks when the pool uses
  point values, else the number of right picks. The tie breaker difference is |actual total - guess|.
- Every list is ranked best first on its keys, in the order in which the list line holds them: regular
  game points, right, difference; games right option right, points, difference; Monday night / tie
  breaker option difference, points, right; year-to-date standings points, right. A smaller difference
  is better (the line holds 999 minus it). Players equal on every key share a place and the places they
  fill are skipped (1, 1, 3); within a place players are listed by player number.
- Money: collected = players in x entry amount. The processing expense is its percentage of the regular
  money, rounded to whole dollars (half up); the pot of gold deduction is its percentage of what is left,
  rounded the same way. The rest is the amount to distribute: 1st place gets 100 - the 2nd place
  percentage of it (rounded to the cent), 2nd place the rest. The games right and Monday night / tie
  breaker options pay their whole money to 1st place. Players who share a place share the money of every
  place they fill (two tied for 1st share 1st and 2nd, and no 2nd place is paid); a share that does not
  divide into whole cents gives the cents left over, one each, to the first players of the place.
- The pot of gold grows by the deduction. Its three place amounts are its percentages of the balance
  (the 3rd takes the rest when the three percentages make 100); in the year-to-date standings the places
  1 to 3 show what they would receive if the season ended now, shared among ties as above.
"""

from .pool_data_base import (
    CURRENT_WEEK, MAX_GAMES_PER_WEEK, MONDAY_TIE_OPTION_ENTRY_FEE, MONDAY_TIE_OPTION_IN_USE,
    PARAMETER_COUNT, POINT_VALUES_IN_USE, POT_OF_GOLD_BALANCE, POT_OF_GOLD_DEDUCTION_PERCENT,
    POT_OF_GOLD_FIRST_PERCENT, POT_OF_GOLD_SECOND_PERCENT, POT_OF_GOLD_THIRD_PERCENT,
    PROCESSING_EXPENSE_PERCENT, REGULAR_ENTRY_FEE, REGULAR_SECOND_PLACE_PERCENT, RIGHT_OPTION_ENTRY_FEE,
    RIGHT_OPTION_IN_USE, WEEKS_IN_SCHEDULE, YTD_STANDINGS_IN_USE)
from .results_file import WeekResults

LONGEST_DIFFERENCE = 999


class Score:
    def __init__(self, right, wrong, points, difference):
        self.right = right
        self.wrong = wrong
        self.points = points
        self.difference = difference

    @property
    def difference_key(self):
        return LONGEST_DIFFERENCE - self.difference


def pick_is_right(result, team):
    return result == 3 or (result in (1, 2) and team == result)


def score_player(pool, number, game_count):
    games = pool.parameters[MAX_GAMES_PER_WEEK]
    results = pool.week_game_results
    right = points = 0
    for game in range(1, game_count + 1):
        if pick_is_right(results[game], pool.player_picks[number][game][2]):
            right += 1
            points += pool.player_picks[number][game][1]
    if not pool.parameters[POINT_VALUES_IN_USE]:
        points = right
    difference = min(abs(results[games + 1] - int(pool.entry_texts[number][1])), LONGEST_DIFFERENCE)
    return Score(right, game_count - right, points, difference)


def rank(numbers, key):
    """The players best first with their places: equal keys share a place, the places filled are skipped."""
    ordered = sorted(numbers, key=lambda number: (tuple(-part for part in key(number)), number))
    placed = []
    for position, number in enumerate(ordered):
        if position > 0 and key(number) == key(ordered[position - 1]):
            placed.append((number, placed[-1][1]))
        else:
            placed.append((number, position + 1))
    return placed


def share_prizes(placed, prizes):
    """Each player's amount: the players of a place share the prizes of every place they fill."""
    amounts = {}
    position = 0
    while position < len(placed):
        place = placed[position][1]
        sharing = [number for number, other in placed[position:] if other == place]
        money = sum(prizes[position:position + len(sharing)])
        share, left_over = divmod(money, len(sharing))
        for index, number in enumerate(sharing):
            amounts[number] = share + (1 if index < left_over else 0)
        position += len(sharing)
    return amounts


def percent_rounded_to_dollars(cents, percent):
    return (cents * percent + 5000) // 10000 * 100


def percent_rounded_to_cents(cents, percent):
    return (cents * percent + 50) // 100


def pot_of_gold_prizes(balance, percents):
    prizes = [percent_rounded_to_cents(balance, percent) for percent in percents]
    if sum(percents) == 100:
        prizes[2] = balance - prizes[0] - prizes[1]
    return prizes


def money_text(cents):
    """An amount as it stands in a list line: dollars and cents right-aligned in 8 characters; nothing
    for a player who receives nothing."""
    if cents <= 0:
        return ""
    return "%5d.%02d" % divmod(cents, 100)


def process_week(pool, week):
    """Processes the entries and game results in `pool` for `week`: updates the players' year-to-date
    figures, the pot of gold and the current week, and returns the week's results."""
    parameters = pool.parameters
    if week >= parameters[WEEKS_IN_SCHEDULE]:
        raise ValueError("the shipped pools are processed before the last week of the season")
    games = parameters[MAX_GAMES_PER_WEEK]
    game_count = pool.games_in_week(week)
    active = pool.active_player_numbers()
    players = pool.players_with_entries()
    if not set(players) <= set(active):
        raise ValueError("entries of a player who is not active")
    scores = {number: score_player(pool, number, game_count) for number in players}
    in_right = [number for number in players
                if parameters[RIGHT_OPTION_IN_USE] and pool.entry_texts[number][2] == "Y"]
    in_monday_tie = [number for number in players
                     if parameters[MONDAY_TIE_OPTION_IN_USE] and pool.entry_texts[number][3] == "Y"]

    regular_placed = rank(players, lambda n: (scores[n].points, scores[n].right, scores[n].difference_key))
    right_placed = rank(in_right, lambda n: (scores[n].right, scores[n].points, scores[n].difference_key))
    monday_tie_placed = rank(in_monday_tie,
                             lambda n: (scores[n].difference_key, scores[n].points, scores[n].right))

    regular_total = len(players) * parameters[REGULAR_ENTRY_FEE]
    expense = percent_rounded_to_dollars(regular_total, parameters[PROCESSING_EXPENSE_PERCENT])
    deduction = percent_rounded_to_dollars(regular_total - expense, parameters[POT_OF_GOLD_DEDUCTION_PERCENT])
    to_distribute = regular_total - expense - deduction
    second_percent = parameters[REGULAR_SECOND_PLACE_PERCENT]
    first_prize = percent_rounded_to_cents(to_distribute, 100 - second_percent) if second_percent > 0 else to_distribute
    regular_prizes = [first_prize, to_distribute - first_prize] if second_percent > 0 else [first_prize]
    right_total = len(in_right) * parameters[RIGHT_OPTION_ENTRY_FEE]
    monday_tie_total = len(in_monday_tie) * parameters[MONDAY_TIE_OPTION_ENTRY_FEE]
    regular_amounts = share_prizes(regular_placed, regular_prizes)
    right_amounts = share_prizes(right_placed, [right_total])
    monday_tie_amounts = share_prizes(monday_tie_placed, [monday_tie_total])

    prior_pot = parameters[POT_OF_GOLD_BALANCE]
    current_pot = prior_pot + deduction
    pot_prizes = pot_of_gold_prizes(current_pot, [parameters[index] for index in (
        POT_OF_GOLD_FIRST_PERCENT, POT_OF_GOLD_SECOND_PERCENT, POT_OF_GOLD_THIRD_PERCENT)])

    regular_places = dict(regular_placed)
    for number in players:
        _add_week_to_player(pool.players[number], week, scores[number], regular_places[number],
                            regular_amounts[number], dict(right_placed).get(number), right_amounts.get(number, 0),
                            dict(monday_tie_placed).get(number), monday_tie_amounts.get(number, 0))
    parameters[CURRENT_WEEK] = week + 1
    parameters[POT_OF_GOLD_BALANCE] = current_pot

    results = WeekResults()
    results.parameters = list(parameters[:PARAMETER_COUNT + 1])
    results.figures.update(
        resultsWeek=week, regularCountIn=len(players), regularCountOut=len(active) - len(players),
        regularTotal=regular_total, processingExpenseAmount=expense, potOfGoldDeduction=deduction,
        regularFirstPrize=regular_prizes[0], regularSecondPrize=regular_prizes[1] if second_percent > 0 else 0,
        rightCountIn=len(in_right), rightTotal=right_total,
        rightCountOut=len(active) - len(in_right) if parameters[RIGHT_OPTION_IN_USE] else 0,
        mondayTieCountIn=len(in_monday_tie), mondayTieTotal=monday_tie_total,
        mondayTieCountOut=len(active) - len(in_monday_tie) if parameters[MONDAY_TIE_OPTION_IN_USE] else 0,
        priorYtdPotOfGold=prior_pot, currentYtdPotOfGold=current_pot, potOfGoldFirstPrize=pot_prizes[0],
        potOfGoldSecondPrize=pot_prizes[1], potOfGoldThirdPrize=pot_prizes[2],
        amountToDistribute=to_distribute, regularPaidOut=sum(regular_amounts.values()),
        rightPaidOut=sum(right_amounts.values()), mondayTiePaidOut=sum(monday_tie_amounts.values()),
        potOfGoldPaidOut=0)
    for number in players:
        texts = [pool.entry_texts[number][item] for item in (1, 2, 3)]
        picks = [(pool.player_picks[number][game][1], pool.player_picks[number][game][2])
                 for game in range(1, games + 1)]
        results.entries[number] = (texts, picks)
    results.game_results = list(pool.week_game_results)
    results.lists["regular"] = [
        "%3d%2d%3d%2d%2d%s" % (scores[n].points, scores[n].right, scores[n].difference_key, n, place,
                               money_text(regular_amounts[n])) for n, place in regular_placed]
    results.lists["right"] = [
        "%2d%3d%3d%2d%2d%s" % (scores[n].right, scores[n].points, scores[n].difference_key, n, place,
                               money_text(right_amounts[n])) for n, place in right_placed]
    results.lists["mondayTie"] = [
        "%3d%3d%2d%2d%2d%s" % (scores[n].difference_key, scores[n].points, scores[n].right, n, place,
                               money_text(monday_tie_amounts[n])) for n, place in monday_tie_placed]
    if parameters[YTD_STANDINGS_IN_USE]:
        results.lists["ytd"] = ytd_standing_lines(pool, active, pot_prizes)
    return results


def _add_week_to_player(record, week, score, place, amount, right_place, right_amount,
                        monday_tie_place, monday_tie_amount):
    record["ytdRight"] += score.right
    record["ytdWrong"] += score.wrong
    record["ytdTotalPoints"] += score.points
    record["ytdWeeksPlayed"] += 1
    record["lastWeekPlayed"] = week
    if place == 1:
        record["ytdRegular1stCount"] += 1
        record["ytdRegular1stAmount"] += amount
    elif place == 2:
        record["ytdRegular2ndCount"] += 1
        record["ytdRegular2ndAmount"] += amount
    elif place == 3:
        record["ytdRegular3rdCount"] += 1
    if right_place is not None:
        record["ytdRightOptionWeeksPlayed"] += 1
        if right_place == 1:
            record["ytdRightOptionWon"] += 1
            record["ytdRightOptionWinnings"] += right_amount
    if monday_tie_place is not None:
        record["ytdMondayOptionWeeksPlayed"] += 1
        if monday_tie_place == 1:
            record["ytdMondayOptionWon"] += 1
            record["ytdMondayOptionWinnings"] += monday_tie_amount


def ytd_standing_lines(pool, active, pot_prizes):
    """The standings of every active player who has played: points, right, player number, wrong, weeks,
    place, and for the pot of gold places what the pot would pay them now."""
    players = pool.players
    standing = [number for number in active if players[number]["ytdWeeksPlayed"] > 0]
    placed = rank(standing, lambda n: (players[n]["ytdTotalPoints"], players[n]["ytdRight"]))
    pot_amounts = {}
    if pool.parameters[POT_OF_GOLD_DEDUCTION_PERCENT] > 0:
        pot_amounts = share_prizes(placed, pot_prizes)
    lines = []
    for number, place in placed:
        record = players[number]
        pot_text = money_text(pot_amounts.get(number, 0))
        lines.append("%4d%3d%2d%3d%2d%2d%s" % (
            record["ytdTotalPoints"], record["ytdRight"], number, record["ytdWrong"], record["ytdWeeksPlayed"],
            place, pot_text.rjust(14) if pot_text else ""))
    return lines
