-- The stored record of a player who has cleared the ten easy stages of chapter 1 with three stars
-- each and has no coins, as the last clear leaves it: the next difficulty and chapter 2's first stage
-- open, chapter 2 itself still locked.
UPDATE node SET value = '4444444444' WHERE path LIKE '/users/%/adventure_chapter/chapter_1/difficulty_0';
INSERT INTO node SELECT replace(path, 'difficulty_0', 'difficulty_1'), kind, '1000000000' FROM node
    WHERE path LIKE '/users/%/adventure_chapter/chapter_1/difficulty_0';
INSERT INTO node SELECT replace(path, 'chapter_1', 'chapter_2'), kind, '1000000000' FROM node
    WHERE path LIKE '/users/%/adventure_chapter/chapter_1/difficulty_0';
INSERT INTO node SELECT replace(path, 'chapter_1', 'chapter_2'), kind, 1 FROM node
    WHERE path LIKE '/users/%/adventure_chapter/chapter_1/locked';
