-- The stored record of a player past the first run's tutorials (each of them completed).
INSERT INTO node SELECT replace(path, 'join_time', 'tutorial_state'), 4, '1111111111' FROM node
    WHERE path LIKE '/users/%/common/join_time';
