-- The stored record of a player with no heart left (the clock of the next one started NOW) and no coin.
UPDATE node SET value = 0 WHERE path LIKE '/users/%/item/index_12/amount';
INSERT INTO node SELECT replace(path, 'join_time', 'last_ticket_time'), kind, NOW FROM node
    WHERE path LIKE '/users/%/common/join_time';
