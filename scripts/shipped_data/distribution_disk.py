"""The sample schedule disk: SCHLIST.SCH and the schedule files it names."""

from . import season
from .default_pool import pool_with_settings
from .pool_data_base import (MAX_GAMES_PER_WEEK, OPTION_IS_MONDAY_NIGHT, POOL_TITLE, SEND_EARLY_NOTICE,
                             WEEKS_IN_SCHEDULE)

DISK_FOLDER = "DISK"
SCHEDULE_LIST = "SCHLIST.SCH"

# (description shown in the list, file name, season, weeks, option is Monday night, send early notice).
# A Monday night pool names the first day before the weekend (Thursday) on its pick sheets; a tie breaker
# pool would name Monday, the day of its last game, so its schedule leaves the notice off.
SCHEDULES = (
    ("2027 SEASON - 18 WEEKS OF 14 GAMES - MONDAY NIGHT POOLS", "SEASON27.SCH", season.full_season, 18, -1, -1),
    ("2027 SEASON - 17 WEEKS WITH BYE WEEKS - TIE BREAKER POOLS", "BYEWKS27.SCH", season.season_with_bye_weeks,
     17, 0, 0),
)


def schedule_pool(description, make_season, weeks, monday_night, early_notice):
    """A schedule file is a whole pool data base without players: everything before the team names'
    end mark is what the schedule loader reads, and the rest keeps it a file that loads as a pool."""
    pool = pool_with_settings({WEEKS_IN_SCHEDULE: weeks, MAX_GAMES_PER_WEEK: 14, OPTION_IS_MONDAY_NIGHT: monday_night,
                               SEND_EARLY_NOTICE: early_notice}, {POOL_TITLE: description[:45]})
    season.put_season_into(pool, make_season())
    return pool


def schedule_list_lines():
    lines = []
    for description, file_name, *_ in SCHEDULES:
        lines += [description, file_name]
    return lines


def schedule_pools():
    return [(file_name, schedule_pool(description, make_season, weeks, monday_night, early_notice))
            for description, file_name, make_season, weeks, monday_night, early_notice in SCHEDULES]
