// Everything game code uses from the UI layer, and the registration of its components
// for scene files (and of the properties animation clips may drive on UI objects).
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// Registers the UI components with the component registry and the animatable UI
/// properties with AnimatedProperties (safe to call more than once):
///   color.r/g/b/a (m_Color.*)                  the first Graphic's colour
///   alpha (m_Alpha)                            the CanvasGroup's alpha
///   anchoredPosition.x/y (m_AnchoredPosition.*) sizeDelta.x/y (m_SizeDelta.*)   the RectTransform
///   fillAmount (m_FillAmount)                  the Image's fill
void RegisterUiComponents();

}  // namespace engine
