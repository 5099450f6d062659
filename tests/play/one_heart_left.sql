-- The stored record of a player down to one heart (the clock of the next one started NOW), with 250
-- coins, no spell charm and two hourglasses.
UPDATE node SET value = 1 WHERE path LIKE '/users/%/item/index_12/amount';
UPDATE node SET value = 0 WHERE path LIKE '/users/%/item/index_20/amount';
UPDATE node SET value = 2 WHERE path LIKE '/users/%/item/index_21/amount';
INSERT INTO node SELECT replace(path, 'index_12', 'index_10'), kind, 250 FROM node
    WHERE path LIKE '/users/%/item/index_12/amount';
INSERT INTO node SELECT replace(path, 'join_time', 'last_ticket_time'), kind, NOW FROM node
    WHERE path LIKE '/users/%/common/join_time';
