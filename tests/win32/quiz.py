# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# What the Windows tests know of the quiz, written apart from the program's
# own code: the expressions, which numbers a kind may show and in which
# order, and what each message says.

EXPRESSIONS = [
    None,
    "est le double de", "est la moitié de", "est la racine carrée de", "est le carré de",
    "a pour double", "a pour moitié", "a pour racine carrée", "a pour carré",
    "La moitié de", "Le double de", "La racine carrée de", "Le carré de",
]

RIGHT_ANSWER = "Bonne réponse"
HELP_WAITING = ("Cliquez sur Nouvelle Série et complétez les phrases avec un des groupes de mots "
                "proposés dans la fenêtre déroulante.")
HELP_DURING = ("Sélectionnez la bonne expression à l'aide de la flèche. Attention, le verbe n'est pas "
               "toujours le même !")


def group_items(group):
    return EXPRESSIONS[4 * group - 3:4 * group + 1]


def allowed_number(kind, n):
    if kind in (3, 7, 11):
        return 3 <= n <= 20
    if n < -20 or n > 19 or n in (0, 2):
        return False
    return n != 1 or kind % 4 != 0


def sentence_numbers(kind, n):
    double, square = 2 * n, n * n
    return {1: (double, n), 6: (double, n), 9: (double, n),
            2: (n, double), 5: (n, double), 10: (n, double),
            3: (n, square), 8: (n, square), 12: (n, square)}.get(kind, (square, n))


def kind_of(group, first, second):
    """The one kind of the group whose sentence reads these two numbers."""
    kinds = [kind for kind in range(4 * group - 3, 4 * group + 1)
             if any(allowed_number(kind, n) and sentence_numbers(kind, n) == (first, second)
                    for n in range(-20, 21))]
    if len(kinds) != 1:
        raise AssertionError(f"no single kind of group {group} reads {first} and {second}: {kinds}")
    return kinds[0]


def corrected_sentence(kind, first, second):
    if kind < 9:
        return f"Non, la phrase correcte est : {first} {EXPRESSIONS[kind]} {second}"
    return f"Non, la phrase correct est : {EXPRESSIONS[kind]} {first} est {second}"


def end_message(score):
    return f"C'est terminé. votre score est de {score} sur 10."
