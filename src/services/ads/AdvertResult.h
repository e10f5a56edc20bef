/*
 * Names the outcomes that an advert request can hand its receiver.
 */
#pragma once

namespace vantrel {

enum class AdvertResult { NotSupport, NoInitialize, Fail, Skip, Complete };

}  // namespace vantrel
