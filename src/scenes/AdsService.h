// The ads service of the main scene: the AdManager with its settings, the consent popup
// template it raises, and the overlay that draws the house ads and toasts.
#pragma once

class Engine;

void BuildAdsService(Engine& engine);
