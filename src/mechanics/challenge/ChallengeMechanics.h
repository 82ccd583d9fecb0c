// Registers the challenge levels' components and their pick-ups: the challenge counter and
// its targets, keys, carried objects and their places, the hoop and its net, billiards and
// the funnel.
#pragma once

void RegisterChallengeMechanics();
