"""What a season's weeks must come to, worked out from the entries and results alone: the places
and amounts of the regular game and both options, the week's money, each player's year-to-date
figures and the pot of gold. The season test checks the programs' reports against it, so it follows
the pool's rules as the operator's manual gives them and shares no code with the programs.

Amounts are whole cents, percentages whole percent."""

from dataclasses import dataclass, field


def dollars_rounded(cents, percent):
    """The percentage of an amount, rounded to whole dollars, a half up."""
    return (cents * percent + 5000) // 10000 * 100


def cents_rounded(cents, percent):
    """The percentage of an amount, rounded to the cent, a half up."""
    return (cents * percent + 50) // 100


@dataclass
class Settings:
    regular_fee: int
    expense_percent: int
    second_place_percent: int
    point_values: bool
    ytd_standings: bool
    right_option: bool
    right_fee: int
    monday_tie_option: bool
    monday_night: bool
    monday_tie_fee: int
    pot_percent: int
    pot_shares: tuple
    weeks_in_schedule: int


@dataclass
class Entry:
    """One player's sheet: (team, points) per game, the tie breaker guess as typed, the options."""
    picks: list
    guess: str
    right_option: bool = False
    monday_tie_option: bool = False


@dataclass
class Week:
    number: int
    results: list          # per game: 1, 2, 3 (no loser) or 0 (no play)
    total_points: int      # the tie breaker game's actual total
    entries: dict          # player number -> Entry


@dataclass
class Placed:
    """A player's line in a ranked list."""
    player: int
    place: int
    points: int
    right: int
    difference: int
    amount: int


@dataclass
class Standing:
    player: int
    place: int
    points: int
    right: int
    wrong: int
    weeks: int
    pot_of_gold: int       # what the pot of gold pays the player if the season ended this week


YTD_FIELDS = ("ytdRight", "ytdWrong", "ytdTotalPoints", "ytdRegular1stCount", "ytdRegular1stAmount",
              "ytdRegular2ndCount", "ytdRegular2ndAmount", "ytdRegular3rdCount",
              "ytdRightOptionWeeksPlayed", "ytdRightOptionWon", "ytdRightOptionWinnings",
              "ytdMondayOptionWeeksPlayed", "ytdMondayOptionWon", "ytdMondayOptionWinnings",
              "ytdPotOfGoldWinnings", "ytdWeeksPlayed", "lastWeekPlayed")


def empty_year():
    return {name: 0 for name in YTD_FIELDS}


@dataclass
class WeekOutcome:
    week: int
    regular: list
    right: list
    monday_tie: list
    standings: list
    money: dict
    # Each active player's year-to-date figures after the week.
    years: dict = field(default_factory=dict)


@dataclass
class Score:
    right: int
    wrong: int
    points: int
    difference: int


def guess_difference(guess, total):
    """How far the guess is from the total, at most 999; a guess that is not a whole number from 0
    to 998 is as far off as can be."""
    text = guess.strip()
    if not text.isdigit() or int(text) > 998:
        return 999
    return min(abs(total - int(text)), 999)


def pick_is_right(team, result):
    """A game with no loser counts right for every pick; a game not played for none."""
    return result == 3 or (result in (1, 2) and result == team)


def score(entry, week, point_values):
    right = points = 0
    for (team, value), result in zip(entry.picks, week.results):
        if pick_is_right(team, result):
            right += 1
            points += value
    return Score(right, len(week.results) - right, points if point_values else right,
                 guess_difference(entry.guess, week.total_points))


def ranked_groups(players, key):
    """The players best first in groups that are equal on every key, each group by player number,
    with the place of each group: (place, [players])."""
    ordered = sorted(players, key=lambda player: (tuple(-part for part in key(player)), player))
    groups = []
    for position, player in enumerate(ordered, start=1):
        if groups and key(groups[-1][1][0]) == key(player):
            groups[-1][1].append(player)
        else:
            groups.append((position, [player]))
    return groups


def shared_prizes(groups, prizes):
    """Each player's amount: a group of tied players takes the prizes of the positions it fills and
    divides them, a cent more to the first listed when they do not divide; prizes of positions no
    player reaches go to the last group."""
    amounts = {}
    position = 1
    for index, (_, members) in enumerate(groups):
        last = position + len(members) - 1
        if index == len(groups) - 1:
            last = max(last, len(prizes))
        total = sum(prizes[position - 1:last])
        share, extra = divmod(total, len(members))
        for order, player in enumerate(members):
            amounts[player] = share + (1 if order < extra else 0)
        position += len(members)
    return amounts


def placed_list(groups, amounts, scores):
    return [Placed(player, place, scores[player].points, scores[player].right,
                   scores[player].difference, amounts.get(player, 0))
            for place, members in groups for player in members]


def pot_of_gold_places(pot, shares):
    amounts = [cents_rounded(pot, share) for share in shares]
    if sum(shares) == 100:
        last = max(index for index, share in enumerate(shares) if share > 0)
        amounts[last] = pot - sum(amount for index, amount in enumerate(amounts) if index != last)
    return amounts


class Season:
    """The pool's players and pot of gold as the weeks are processed."""

    def __init__(self, settings, players):
        self.settings = settings
        self.years = {number: empty_year() for number in players}
        self.balance = 0

    def delete(self, number):
        del self.years[number]

    def new_season(self):
        self.years = {number: empty_year() for number in self.years}
        self.balance = 0

    def process(self, week):
        s = self.settings
        active = sorted(self.years)
        playing = [number for number in active
                   if number in week.entries and week.entries[number].picks[0][0] != 0]
        scores = {number: score(week.entries[number], week, s.point_values) for number in playing}
        in_right = [number for number in playing if s.right_option and week.entries[number].right_option]
        in_monday = [number for number in playing
                     if s.monday_tie_option and week.entries[number].monday_tie_option]

        collected = len(playing) * s.regular_fee
        expense = dollars_rounded(collected, s.expense_percent)
        deduction = dollars_rounded(collected - expense, s.pot_percent)
        to_distribute = collected - expense - deduction
        if s.second_place_percent > 0:
            first = cents_rounded(to_distribute, 100 - s.second_place_percent)
        else:
            first = to_distribute
        second = to_distribute - first
        right_total = len(in_right) * s.right_fee
        monday_total = len(in_monday) * s.monday_tie_fee

        def inverted(difference):
            return 999 - difference

        regular_groups = ranked_groups(playing, lambda n: (scores[n].points, scores[n].right,
                                                           inverted(scores[n].difference)))
        right_groups = ranked_groups(in_right, lambda n: (scores[n].right, scores[n].points,
                                                          inverted(scores[n].difference)))
        monday_groups = ranked_groups(in_monday, lambda n: (inverted(scores[n].difference),
                                                            scores[n].points, scores[n].right))
        regular = placed_list(regular_groups, shared_prizes(regular_groups, [first, second]), scores)
        right = placed_list(right_groups, shared_prizes(right_groups, [right_total]), scores)
        monday = placed_list(monday_groups, shared_prizes(monday_groups, [monday_total]), scores)

        for line in regular:
            year = self.years[line.player]
            year["ytdRight"] += line.right
            year["ytdWrong"] += scores[line.player].wrong
            year["ytdTotalPoints"] += line.points
            year["ytdWeeksPlayed"] += 1
            year["lastWeekPlayed"] = week.number
            if line.place == 1:
                year["ytdRegular1stCount"] += 1
                year["ytdRegular1stAmount"] += line.amount
            elif line.place == 2:
                year["ytdRegular2ndCount"] += 1
                year["ytdRegular2ndAmount"] += line.amount
            elif line.place == 3:
                year["ytdRegular3rdCount"] += 1
        for lines, prefix in ((right, "ytdRightOption"), (monday, "ytdMondayOption")):
            for line in lines:
                year = self.years[line.player]
                year[prefix + "WeeksPlayed"] += 1
                if line.place == 1:
                    year[prefix + "Won"] += 1
                    year[prefix + "Winnings"] += line.amount

        prior_pot = self.balance
        current_pot = prior_pot + deduction
        pot_places = pot_of_gold_places(current_pot, s.pot_shares)
        in_standings = [number for number in active if self.years[number]["ytdWeeksPlayed"] > 0]
        standing_groups = ranked_groups(in_standings, lambda n: (self.years[n]["ytdTotalPoints"],
                                                                 self.years[n]["ytdRight"]))
        pot_amounts = shared_prizes(standing_groups, pot_places) if standing_groups else {}
        last_week = week.number == s.weeks_in_schedule
        pot_paid = 0
        if last_week:
            for number, amount in pot_amounts.items():
                self.years[number]["ytdPotOfGoldWinnings"] += amount
                pot_paid += amount
            self.balance = current_pot - pot_paid
        else:
            self.balance = current_pot
        standings = [Standing(number, place, self.years[number]["ytdTotalPoints"],
                              self.years[number]["ytdRight"], self.years[number]["ytdWrong"],
                              self.years[number]["ytdWeeksPlayed"],
                              pot_amounts.get(number, 0) if s.pot_percent > 0 else 0)
                     for place, members in standing_groups for number in members]

        money = {
            "regularCountIn": len(playing), "regularCountOut": len(active) - len(playing),
            "regularTotal": collected, "processingExpenseAmount": expense,
            "potOfGoldDeduction": deduction, "amountToDistribute": to_distribute,
            "regularFirstPrize": first, "regularSecondPrize": second,
            "rightCountIn": len(in_right),
            "rightCountOut": len(active) - len(in_right) if s.right_option else 0,
            "rightTotal": right_total,
            "mondayTieCountIn": len(in_monday),
            "mondayTieCountOut": len(active) - len(in_monday) if s.monday_tie_option else 0,
            "mondayTieTotal": monday_total,
            "priorYtdPotOfGold": prior_pot, "currentYtdPotOfGold": current_pot,
            "potOfGoldFirstPrize": pot_places[0], "potOfGoldSecondPrize": pot_places[1],
            "potOfGoldThirdPrize": pot_places[2],
            "regularPaid": sum(line.amount for line in regular),
            "rightPaid": sum(line.amount for line in right),
            "mondayTiePaid": sum(line.amount for line in monday),
            "potOfGoldPaid": pot_paid, "potOfGoldBalance": self.balance,
        }
        check_money_adds_up(money, bool(playing))
        return WeekOutcome(week.number, regular, right, monday,
                           standings if s.ytd_standings else [], money,
                           {number: dict(year) for number, year in self.years.items()})


class MoneyDoesNotAddUp(AssertionError):
    pass


def check_money_adds_up(money, anyone_in):
    """The oracle's own check: what was collected is paid, kept back or put into the pot, to the
    cent."""
    sums = [
        (money["regularFirstPrize"] + money["regularSecondPrize"] + money["processingExpenseAmount"]
         + money["potOfGoldDeduction"], money["regularTotal"], "the regular game"),
        (money["potOfGoldPaid"] + money["potOfGoldBalance"], money["currentYtdPotOfGold"],
         "the pot of gold"),
    ]
    if anyone_in:
        sums.append((money["regularPaid"], money["amountToDistribute"], "the regular prizes"))
    if money["rightCountIn"]:
        sums.append((money["rightPaid"], money["rightTotal"], "the games right option"))
    if money["mondayTieCountIn"]:
        sums.append((money["mondayTiePaid"], money["mondayTieTotal"], "the second option"))
    for paid, collected, what in sums:
        if paid != collected:
            raise MoneyDoesNotAddUp(f"{what}: {paid} cents paid of {collected} collected")
